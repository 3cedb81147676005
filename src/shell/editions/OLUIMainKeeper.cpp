#include "shell/editions/OLUIMainKeeper.h"

#include "shell/main_menus/OLMainMenuViewController.h"

namespace ol {

OLUIMainKeeper::OLUIMainKeeper(Dependencies dependencies,
                               std::shared_ptr<MainWindowMenuViewControllerFactory> mainMenuViewControllerFactory)
    : MainUserInterface(std::move(dependencies))
    , m_mainMenuViewControllerFactory(std::move(mainMenuViewControllerFactory))
{
}

void OLUIMainKeeper::activate()
{
    createMainWindow();
    installMainMenu(m_mainMenuViewControllerFactory->newMainMenuViewControllerWithMainWindowController(
        mainWindowControllerForAppDelegate()));
    createUserInteractions();
}

void OLUIMainKeeper::checkLegality(const Callback<void(bool)>& responseCallback)
{
    responseCallback(isStatusBarItemVisibile());
}

} // namespace ol
