#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "view_models/session_windows/remote_control/OLDashboardViewModel.h"

#include <memory>

namespace ol {

class OLWebViewController;

namespace ui {
struct OLDashboardView;
}

/// The session dashboard: a navigation bar above either a preview or pages, all of them web content of the host.
class OLDashboardViewController : public OLViewController {
public:
    /// The composition's `viewModel` must be there.
    explicit OLDashboardViewController(OLDashboardViewModelComposition viewModelComposition);
    ~OLDashboardViewController() override;

    /// Whether the view is hidden. The owner sets it, and so does the dashboard when a page asks to go back.
    Observable<bool> hidden;
    Callback<void()> closeSessionCallback;

protected:
    void didConstruct() override;
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<OLViewController> newPreview();
    std::shared_ptr<OLViewController> newPages();
    void setDashboardContentViewController(std::shared_ptr<OLViewController> content);
    void setNavigationBarPanelHeight(double height);
    void hideDashboard();
    void closeSession();

    const OLDashboardViewModelComposition m_viewModelComposition;
    const std::shared_ptr<OLDashboardNavigationBarViewModel> m_navigationBarViewModel;
    const std::shared_ptr<OLWebViewController> m_navigationBarWebViewController;
    std::shared_ptr<OLViewController> m_dashboardContentViewController;
    std::unique_ptr<ui::OLDashboardView> m_view;
};

} // namespace ol
