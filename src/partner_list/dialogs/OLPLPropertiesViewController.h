#pragma once

#include "partner_list/dialogs/OLPartnerListBaseViewController.h"
#include "view_models/partner_list/dialogs/OLPLPropertiesViewModel.h"

#include <memory>
#include <vector>

namespace ol {

class OLMessageBoxFactory;
class OLPLSelectionMediator;

namespace ui {
struct PropertiesForm;
}

/// The form for a group, a contact or a computer. OK commits, selects the item in the partner list and closes.
class OLPLPropertiesViewController : public OLPartnerListBaseViewController, public OLPLPropertiesDelegate {
public:
    /// Null when there is no view model, or no form for its type.
    static std::shared_ptr<OLPLPropertiesViewController>
    create(std::shared_ptr<OLPLPropertiesViewModel> viewModel, std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
           std::shared_ptr<OLPLSelectionMediator> plSelectionMediator);

    /// Use `create`.
    OLPLPropertiesViewController(std::shared_ptr<OLPLPropertiesViewModel> viewModel,
                                 std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                 std::shared_ptr<OLPLSelectionMediator> plSelectionMediator);
    ~OLPLPropertiesViewController() override;

    void closeDialogOK() override;
    bool inviteContactWithTitle(const QString& title, const QString& message) override;

    /// Runs after a successful commit, before the dialog closes.
    Callback<void()> propertiesDidCommitChangesCallback;

protected:
    void didConstruct() override;
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewDidAppear() override;

private:
    void bindPassword();
    void bindButtons(std::vector<Reader<bool>> changeableRows);
    void didCommit(const Result<OLPLItemIdentifier>& result);

    const std::shared_ptr<OLPLPropertiesViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
    std::unique_ptr<ui::PropertiesForm> m_view;
    Observable<bool> m_isCommitting;
};

} // namespace ol
