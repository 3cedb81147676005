#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/sidebar/OLSidebarViewController.h"
#include "sample_host/main_window_pages/SamplePages.h"

namespace ol::sample {

class Stage;

/// A sidebar and its pages without the rest of the main window, for scenes and tests. It answers the mediators:
/// asked to sign in, it does so without a dialog.
class SamplePagesWindow final : public OLWindowController,
                                public OLLoginMediatorDelegate,
                                public OLDiscoveryMediatorDelegate {
public:
    SamplePagesWindow(std::shared_ptr<SamplePages> pages, PageServices services, SidebarItemFactories factories);

    /// Null until the window has loaded.
    const std::shared_ptr<OLSidebarViewController>& sidebar() const { return m_sidebar; }

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;

    void logInWithReason(const std::optional<QString>& reason, OLWindow* targetWindow,
                         Callback<void(bool)> callback) override;
    void createAccount() override;
    void requestDiscoveryWindow() override;

    const std::shared_ptr<SamplePages> m_pages;
    const PageServices m_services;
    const SidebarItemFactories m_factories;
    std::shared_ptr<OLSidebarViewController> m_sidebar;
};

/// Shows such a window with every page of `pages`, and one of them selected.
std::shared_ptr<SamplePagesWindow> showPages(Stage& stage, const OLMainWindowTabIdentifier& selected,
                                             const std::shared_ptr<SamplePages>& pages = make<SamplePages>(),
                                             const PageServices& services = {});

} // namespace ol::sample
