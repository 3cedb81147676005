/*
 * Declares the controller that joins a main window's view model, sidebar, toolbar and dialogs. It
 * is the delegate for three interfaces at once, so calls from the view model side and from the
 * sidebar end in this one object. The window hooks are private overrides, reached through the base
 * classes and not by users of this type. The collaborators arrive together in Inputs and stay
 * fixed, while the view, toolbar, sidebar and dialog controllers start out null and are filled in
 * later.
 */
#pragma once

#include "core_ui/sidebar/OLSidebarViewController.h"
#include "main_window_pages/PageFactories.h"
#include "shell/main_windows/MainWindowController.h"
#include "view_models/os_permissions/OLOSPermissionsViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowPrimeViewModel.h"

namespace ol {

class InstantConnectController;
class OLAboutDialogWindowControllerFactory;
class OLFeedbackWindowControllerFactory;
class OLLoginMediator;
class OLMainWindowRCOutgoingViewModel;
class OLOSPermissionsWindowControllerFactory;
class OLToolbar;

namespace ui {
struct OLMainWindowPrime;
}

/// Prime's main window: a toolbar above a sidebar and its pages.
class OLMainWindowPrimeController final : public MainWindowController,
                                          public OLMainWindowPrimeDelegate,
                                          public OLMainWindowBannerDelegate,
                                          public OLSidebarViewDelegate {
public:
    struct Inputs {
        std::shared_ptr<OLMainWindowPrimeViewModel> viewModel;
        /// Without it the toolbar cannot connect.
        std::shared_ptr<OLMainWindowRCOutgoingViewModel> rcOutgoingViewModel;
        std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory;
        /// May be null.
        std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactory;
        OLOSPermissionsViewModelFactory osPermissionsViewModelFactory;
        std::shared_ptr<OLPlaceholderViewControllerFactory> placeholderViewControllerFactory;
        SidebarItemFactories sidebarItemFactories;
        std::shared_ptr<OLSidebarSelectionMediator> sidebarSelectionMediator;
        std::shared_ptr<OLAboutDialogWindowControllerFactory> aboutDialogWindowControllerFactory;
        std::shared_ptr<OLLoginMediator> loginMediator;
    };

    explicit OLMainWindowPrimeController(Inputs inputs);
    // Defined out of line because ui::OLMainWindowPrime is only declared in this header, and the
    // unique_ptr in m_view needs the complete type to delete it.
    ~OLMainWindowPrimeController() override;

    void showWindow() override;

    void showOldUIRemoved() override;
    void showFeedback() override;
    void showAboutDialog() override;
    void showLogin() override;

private:
    void didConstruct() override;
    OLWindow* createWindow() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    bool windowShouldClose() override;
    void windowWillClose() override;
    void windowDidBecomeKey() override;
    void windowDidMiniaturize() override;
    void windowDidDeminiaturize() override;
    void saveSelectionWithIdentifier(const QString& identifier) override;

    void loadSidebar();
    void loadToolbar();
    void checkPermissions();
    void showPermissionsDialog();
    void applyStyle(bool useCorvexUIStyle);
    void showTabs(const QList<OLMainWindowTabIdentifier>& visibleTabs);

    // Const, so the collaborators cannot be swapped after construction, and declared first, so
    // they are ready before the members below are initialised.
    const Inputs m_inputs;
    // The reference keeps nothing alive; the shared pointer in m_inputs does that.
    OLMainWindowPrimeViewModel& m_viewModel;
    std::unique_ptr<ui::OLMainWindowPrime> m_view;
    // A plain pointer that does not delete the toolbar; null until one is assigned.
    OLToolbar* m_toolbar = nullptr;
    std::shared_ptr<InstantConnectController> m_instantConnect;
    std::shared_ptr<OLSidebarViewController> m_sidebarViewController;
    QList<OLMainWindowTabIdentifier> m_sidebarItemIdentifiers;

    /// Held only until it has reported.
    std::shared_ptr<OLOSPermissionsViewModel> m_permissionsViewModel;
    Observable<QString> m_permissionsToolTip;

    // Weak, so these three members do not keep a dialog's controller alive. Each has to be locked
    // before use and gives null once its controller has gone.
    std::weak_ptr<OLWindowController> m_aboutWindowController;
    std::weak_ptr<OLWindowController> m_feedbackWindowController;
    std::weak_ptr<OLWindowController> m_permissionsWindowController;
};

} // namespace ol
