#pragma once

#include "partner_list/detail/panes/OLPartnerListPopoverExtension.h"
#include "view_models/partner_list/detail/OLPLAttributesViewModel.h"

#include <memory>

namespace ol {

namespace ui {
struct OLPLAttributesView;
}

/// An item's custom attributes. It grows with them; scrolling is left to the pane around it.
class OLPLAttributesViewController : public OLPartnerListPopoverExtension {
public:
    explicit OLPLAttributesViewController(std::shared_ptr<OLPLAttributesViewModel> viewModel);
    ~OLPLAttributesViewController() override;

    void endEditingAndCommit() override;

    // Both can be observed.
    QString noAttributesContentText() const;
    QString managePartnerAttributesButtonText() const;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void reloadEntries(const QList<std::shared_ptr<OLPLAttributeEntryViewModel>>& entries);

    const std::shared_ptr<OLPLAttributesViewModel> m_viewModel;
    std::unique_ptr<ui::OLPLAttributesView> m_view;
};

} // namespace ol
