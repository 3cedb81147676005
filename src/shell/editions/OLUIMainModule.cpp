#include "shell/editions/OLUIMainModule.h"

#include "shell/main_menus/OLMainMenuViewController.h"

namespace ol {

OLUIMainModule::OLUIMainModule(Dependencies dependencies,
                               std::shared_ptr<OLMainMenuViewControllerFactory> mainMenuViewControllerFactory)
    : MainUserInterface(std::move(dependencies))
    , m_mainMenuViewControllerFactory(std::move(mainMenuViewControllerFactory))
{
}

void OLUIMainModule::activate()
{
    installMainMenu(m_mainMenuViewControllerFactory->newMainMenuViewController());
    createMainWindow();
    showMainWindow();
    createUserInteractions();
}

} // namespace ol
