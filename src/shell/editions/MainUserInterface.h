#pragma once

#include "core_ui/windows/Application.h"
#include "foundation/Object.h"
#include "ui_base/OLUserInteractions.h"
#include "view_models/os_permissions/OLOSPermissionsViewModel.h"
#include "view_models/shell/OLUIMainViewModel.h"

#include <memory>
#include <optional>

namespace ol {

class OLMainMenuViewController;
class OLOSPermissionsWindowControllerFactory;
class OLWindowControllerFactory;

/// What a host drives for as long as its application runs: the main window, the main menu and the user interactions
/// of one edition. Each edition adds an `activate`, to be called once, which brings these up in its own order.
/// Releasing it without a teardown is a teardown too, which counts from before anything of it goes.
class MainUserInterface : public Object, public OLUIMainDelegate {
public:
    struct Dependencies {
        std::shared_ptr<OLUIMainViewModel> uiMainViewModel;
        std::shared_ptr<OLWindowControllerFactory> mainWindowControllerFactory;
        UserInteractionsFactories userInteractionFactories;
        MainWindowUserInteractionsFactories mainWindowUserInteractionFactories;
    };

    /// Counts the user interface as torn down before its parts go, so that what they do as they close finds none.
    ~MainUserInterface() override;

    /// Null until activation.
    std::shared_ptr<OLWindowController> mainWindowControllerForAppDelegate() const { return m_mainWindowController; }

    /// Ends the user interactions, closes the window and removes the menu. Closing the window may ask the host to
    /// quit, and the host may call this again from there: only the first call after activation does anything.
    /// A teardown during activation stays: the steps that follow it do nothing.
    virtual void teardown();

    // The host forwards these events of its application.
    void applicationDidBecomeActive();
    /// The user has asked for the running application again. Always true.
    bool applicationShouldHandleReopen();

    void showMainWindow() override;
    void minimizeMainWindow() override;
    /// True while the status item is in sight, or the main window is shown or minimised.
    void checkLegality(const Callback<void(bool)>& responseCallback) override;

protected:
    explicit MainUserInterface(Dependencies dependencies);

    void didConstruct() override;

    // The steps of activation. The first to come begins it; once it has been torn down, each does nothing.
    void createMainWindow();
    void installMainMenu(std::shared_ptr<OLMainMenuViewController> controller);
    void createUserInteractions();

    bool isStatusBarItemVisibile() const;

private:
    enum class Activation { NotBegun, Active, TornDown };

    /// Whether the step may go on: true from the first step until the teardown.
    bool beginActivation();
    bool isActive() const { return m_activation == Activation::Active; }
    bool isMainWindowShownOrMinimized() const;

    const Dependencies m_dependencies;
    Activation m_activation = Activation::NotBegun;
    std::optional<Application::UserInterfaceUp> m_up;
    std::shared_ptr<OLMainMenuViewController> m_mainMenuViewController;
    std::shared_ptr<OLWindowController> m_mainWindowController;
    UserInteractionList m_userInteractions;
};

/// Null on a system without permission checks.
std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactoryIfOffered();

/// The check of the permissions at start-up. Null, which a list of factories passes over, on a system without
/// permission checks or with an empty factory.
std::shared_ptr<OLUserInteractionsFactory>
osPermissionsStartupCheckIfOffered(const OLOSPermissionsViewModelFactory& viewModelFactory);

} // namespace ol
