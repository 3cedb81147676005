#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "view_models/dialogs/sign_in/OLSSOBrowserViewModel.h"

#include <memory>

namespace ol {

class OLSSOBrowserViewController;

namespace ui {
struct OLSSODialogView;
}

class OLSSOHandling {
public:
    virtual ~OLSSOHandling() = default;

    virtual void loadSSOURL() = 0;
};

/// The single-sign-on page of a dialog. It reaches to the window's edges, so give it no margins.
class OLSSODialogViewController final : public OLViewController, public OLSSOHandling {
public:
    OLSSODialogViewController(std::shared_ptr<OLSSOBrowserViewModel> viewModel, bool showCancelButton);
    ~OLSSODialogViewController() override;

    void loadSSOURL() override;
    void cancelSSO();

private:
    QWidget* loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<OLSSOBrowserViewController> m_ssoBrowserViewController;
    const bool m_showCancelButton;
    std::unique_ptr<ui::OLSSODialogView> m_view;
};

} // namespace ol
