/*
 * Runs a first-start assistant from its menu and window to a single outcome. activate sets up the
 * menu, then the window, and listens for the end of the panes; setupAssistantFinished then either
 * hands the password to the callback or has the view model terminate the app. teardown undoes the
 * setup, and two small factories supply the view model and menu for each edition.
 */
#include "shell/setup_assistant/OLUISetupAssistant.h"

#include "foundation/NotificationCenter.h"
#include "shell/setup_assistant/OLSetupAssistantWindowController.h"
#include "shell/setup_assistant/SetupAssistantMenus.h"

namespace ol {

OLUISetupAssistant::OLUISetupAssistant(std::shared_ptr<OLUISetupAssistantViewModel> viewModel,
                                       std::shared_ptr<OLMainMenuViewControllerFactory> mainMenuViewControllerFactory)
    : m_viewModel(std::move(viewModel))
    , m_mainMenuViewControllerFactory(std::move(mainMenuViewControllerFactory))
{
}

OLUISetupAssistant::~OLUISetupAssistant()
{
    // Whatever runs as the window closes finds no user interface.
    m_up.reset();
}

void OLUISetupAssistant::activate(FinishedCallback finishedCallback)
{
    m_finishedCallback = std::move(finishedCallback);
    // Marks the user interface as up before the menu and window are created; teardown and the
    // destructor take the mark back first.
    m_up.emplace();

    m_mainMenuViewController = m_mainMenuViewControllerFactory->newMainMenuViewController();
    m_mainMenuViewController->activateMainMenu();

    using enum OLSetupAssistantPaneType;
    m_setupAssistantWindowController = make<OLSetupAssistantWindowController>();
    m_setupAssistantWindowController->paneTypes = {Welcome, Password, Finish};
    // Drops a subscription from an earlier activation before the new one is made.
    m_finishing.cancel();
    m_finishing = NotificationCenter::addObserver(this, OLPaneContainerFinishedNotification,
                                                  &OLUISetupAssistant::setupAssistantFinished,
                                                  m_setupAssistantWindowController.get());
    // Shown only after the observer is in place, so the end of the panes cannot be missed.
    m_setupAssistantWindowController->showWindow();
}

void OLUISetupAssistant::setupAssistantFinished()
{
    // Cancelled before the callback, so a further notification during the host's teardown cannot
    // run it a second time.
    m_finishing.cancel();
    if (m_setupAssistantWindowController->isValid())
        m_finishedCallback(m_setupAssistantWindowController->enteredPassword);
    else
        m_viewModel->terminateApp();
}

void OLUISetupAssistant::teardown()
{
    m_up.reset();
    // Both checks let teardown run without an earlier activate.
    if (m_setupAssistantWindowController)
        m_setupAssistantWindowController->close();
    if (m_mainMenuViewController)
        m_mainMenuViewController->teardownMainMenu();
}

std::shared_ptr<OLUISetupAssistantPrime> OLUISetupAssistantFactoryPrime::createSetupAssistantUI() const
{
    return make<OLUISetupAssistantPrime>(viewModelFactory.newUISetupAssistantPrimeViewModel(),
                                         make<OLUISetupAssistantMenuPrimeViewControllerFactoryImpl>(viewModelFactory));
}

std::shared_ptr<OLUISetupAssistantKeeper> OLUISetupAssistantFactoryKeeper::createSetupAssistantUI() const
{
    return make<OLUISetupAssistantKeeper>(
        viewModelFactory.newUISetupAssistantKeeperViewModel(),
        make<OLUISetupAssistantMenuKeeperViewControllerFactoryImpl>(viewModelFactory));
}

} // namespace ol
