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

MainUserInterface::~MainUserInterface() = default;

void MainUserInterface::didConstruct()
{
    if (m_dependencies.uiMainViewModel)
        m_dependencies.uiMainViewModel->delegate = weakFrom(this);
}

void MainUserInterface::createMainWindow()
{
    markActive();
    m_mainWindowController = m_dependencies.mainWindowControllerFactory->newWindowController();
}

void MainUserInterface::markActive()
{
    m_isActive = true;
    if (!m_up)
        m_up.emplace();
}

void MainUserInterface::installMainMenu(std::shared_ptr<OLMainMenuViewController> controller)
{
    markActive();
    m_mainMenuViewController = std::move(controller);
    m_mainMenuViewController->activateMainMenu();
}

void MainUserInterface::createUserInteractions()
{
    // The host may have quit meanwhile, over an error that the main window presented as it was made.
    if (!m_isActive)
        return;
    m_userInteractions.add(m_dependencies.userInteractionFactories);
    m_userInteractions.add(m_dependencies.mainWindowUserInteractionFactories, m_mainWindowController);
}

void MainUserInterface::teardown()
{
    if (!std::exchange(m_isActive, false))
        return;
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
    if (m_isActive && m_mainWindowController)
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
