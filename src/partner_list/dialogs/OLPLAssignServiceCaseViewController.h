#pragma once

#include "partner_list/dialogs/OLPartnerListBaseViewController.h"
#include "view_models/partner_list/dialogs/OLPLAssignServiceCaseViewModel.h"

#include <memory>

namespace ol {

namespace ui {
struct OLPLAssignServiceCaseView;
}

/// Lets the user hand a service case to a group. It closes once the view model has committed without an error.
/// A failure is presented through the application, also when the dialog has gone by then.
class OLPLAssignServiceCaseViewController : public OLPartnerListBaseViewController {
public:
    explicit OLPLAssignServiceCaseViewController(std::shared_ptr<OLPLAssignServiceCaseViewModel> viewModel);
    ~OLPLAssignServiceCaseViewController() override;

    void closeDialogOK() override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    const std::shared_ptr<OLPLAssignServiceCaseViewModel> m_viewModel;
    std::unique_ptr<ui::OLPLAssignServiceCaseView> m_view;
};

} // namespace ol
