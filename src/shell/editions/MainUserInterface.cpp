#include "shell/editions/MainUserInterface.h"

#include "core_ui/desktop/Desktop.h"
#include "os_permissions/OLOSPermissionsUserStartupCheckUserInteractions.h"
#include "shell/main_menus/OLMainMenuViewController.h"
#include "ui_base/OLWindowControllerFactory.h"

namespace ol {

MainUserInterface::MainUserInterface(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

MainUserInterface::~MainUserInterface()
{
    // Whatever runs as the windows close and the interactions end, a sheet's completion or a host that fails what
    // the closing cancels, finds no user interface.
    m_activation = Activation::TornDown;
    m_up.reset();
}

void MainUserInterface::didConstruct()
{
    if (m_dependencies.uiMainViewModel)
        m_dependencies.uiMainViewModel->delegate = weakFrom(this);
}

bool MainUserInterface::beginActivation()
{
    if (m_activation == Activation::NotBegun) {
        m_activation = Activation::Active;
        m_up.emplace();
    }
    return isActive();
}

void MainUserInterface::createMainWindow()
{
    if (!beginActivation())
        return;
    m_mainWindowController = m_dependencies.mainWindowControllerFactory->newWindowController();
    // The host may have quit as the window was made, over something that it showed at once: the teardown found no
    // window to close. One that has not been loaded stays so.
    if (!isActive() && m_mainWindowController && m_mainWindowController->isWindowLoaded())
        m_mainWindowController->close();
}

void MainUserInterface::installMainMenu(std::shared_ptr<OLMainMenuViewController> controller)
{
    if (!beginActivation())
        return;
    m_mainMenuViewController = std::move(controller);
    m_mainMenuViewController->activateMainMenu();
}

void MainUserInterface::createUserInteractions()
{
    // The host may have quit meanwhile, over something that the main window or an interaction showed as it was made.
    if (!isActive())
        return;
    m_userInteractions.add(m_dependencies.userInteractionFactories);
    if (!isActive())
        return;
    m_userInteractions.add(m_dependencies.mainWindowUserInteractionFactories, m_mainWindowController);
}

void MainUserInterface::teardown()
{
    if (!isActive())
        return;
    m_activation = Activation::TornDown;
    const auto self = sharedFrom(this);
    // Whatever the host answers from now on, also while the windows close, finds no user interface.
    m_up.reset();
    m_userInteractions.teardown();
    if (m_mainWindowController)
        m_mainWindowController->close();
    if (m_mainMenuViewController)
        m_mainMenuViewController->teardownMainMenu();
}

void MainUserInterface::applicationDidBecomeActive()
{
    if (!isMainWindowShownOrMinimized())
        showMainWindow();
}

bool MainUserInterface::applicationShouldHandleReopen()
{
    // Showing a minimised window restores it.
    if (m_mainWindowController && !m_mainWindowController->isWindowVisible())
        showMainWindow();
    return true;
}

void MainUserInterface::showMainWindow()
{
    if (isActive() && m_mainWindowController)
        m_mainWindowController->showWindow();
}

void MainUserInterface::minimizeMainWindow()
{
    if (m_mainWindowController && m_mainWindowController->isWindowVisible())
        m_mainWindowController->window()->miniaturize();
}

void MainUserInterface::checkLegality(const Callback<void(bool)>& responseCallback)
{
    responseCallback(isStatusBarItemVisibile() || isMainWindowShownOrMinimized());
}

bool MainUserInterface::isStatusBarItemVisibile() const
{
    return m_mainMenuViewController && m_mainMenuViewController->isStatusBarItemVisibile();
}

bool MainUserInterface::isMainWindowShownOrMinimized() const
{
    return m_mainWindowController && m_mainWindowController->isWindowLoaded()
           && m_mainWindowController->window()->isVisible();
}

std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactoryIfOffered()
{
    if (!Desktop::current().hasPermissionChecks.get())
        return nullptr;
    return make<OLOSPermissionsWindowControllerFactoryImpl>();
}

std::shared_ptr<OLUserInteractionsFactory>
osPermissionsStartupCheckIfOffered(const OLOSPermissionsViewModelFactory& viewModelFactory)
{
    auto windowFactory = osPermissionsWindowControllerFactoryIfOffered();
    if (!windowFactory || !viewModelFactory.newViewModel)
        return nullptr;
    return make<OLOSPermissionsUserStartupCheckUserInteractionsFactory>(viewModelFactory, std::move(windowFactory));
}

} // namespace ol
