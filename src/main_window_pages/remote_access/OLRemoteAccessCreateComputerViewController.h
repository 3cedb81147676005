#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "foundation/Error.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

namespace ol {

class OLPLPropertiesViewModel;

namespace ui {
struct OLRemoteAccessCreateComputerView;
}

/// A computer that has just been entered in the partner list.
struct CreatedComputer {
    OLPLItemIdentifier identifier;
    /// Its name, or for want of one what was typed as its identifier.
    QString alias;
};

/// The fields for a computer that is not in the partner list yet.
class OLRemoteAccessCreateComputerViewController final : public OLViewController {
public:
    explicit OLRemoteAccessCreateComputerViewController(std::shared_ptr<OLPLPropertiesViewModel> viewModel);
    ~OLRemoteAccessCreateComputerViewController() override;

    void createComputer(Callback<void(const Result<CreatedComputer>&)> completion);

private:
    QWidget* loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<OLPLPropertiesViewModel> m_viewModel;
    std::unique_ptr<ui::OLRemoteAccessCreateComputerView> m_view;
};

} // namespace ol
