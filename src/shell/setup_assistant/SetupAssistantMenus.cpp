/*
 * Builds the main menu for the setup assistant, in one variant for Prime and one for Keeper. A
 * shared base controller makes a single quit entry and puts it in both the application menu and
 * the status bar list; Prime adds a help menu on top, Keeper creates a status item once the menus
 * are loaded. Each factory call makes a new view model and hands it to a new controller, which
 * shares ownership of it.
 */
#include "shell/setup_assistant/SetupAssistantMenus.h"

#include "core_ui/assets/Assets.h"
#include "foundation/CommonTexts.h"
#include "shell/main_menus/StandardMenus.h"

namespace ol {

namespace {

class SetupAssistantMenuController : public OLMainMenuViewController {
public:
    explicit SetupAssistantMenuController(std::shared_ptr<OLUISetupAssistantViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

protected:
    Menus loadMenus() override
    {
        // The action captures the controller itself, so the entry must not be triggered after the
        // controller is gone.
        const MenuEntry quit = quitItem([this] { m_viewModel->terminateApp(); });
        return {
            .applicationTitle = L10nGlobal::IDS_ORVALINK_TITLE, .applicationItems = {quit}, .statusBarItems = {quit}};
    }

private:
    const std::shared_ptr<OLUISetupAssistantViewModel> m_viewModel;
};

class OLUISetupAssistantMenuPrimeViewControllerImpl final : public SetupAssistantMenuController {
public:
    using SetupAssistantMenuController::SetupAssistantMenuController;

private:
    Menus loadMenus() override
    {
        // Starts from the shared menus, so the quit entries stay and only the help list is set
        // here.
        Menus menus = SetupAssistantMenuController::loadMenus();
        menus.helpItems = {websiteItem()};
        return menus;
    }
};

class OLUISetupAssistantMenuKeeperViewControllerImpl final : public SetupAssistantMenuController {
public:
    using SetupAssistantMenuController::SetupAssistantMenuController;

private:
    void menusDidLoad() override { createStatusBarItem(icon(u"statusbar/monochrome"_s)); }
};

} // namespace

OLUISetupAssistantMenuPrimeViewControllerFactoryImpl::OLUISetupAssistantMenuPrimeViewControllerFactoryImpl(
    OLUISetupAssistantPrimeViewModelFactory viewModelFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
{
}

std::shared_ptr<OLMainMenuViewController>
OLUISetupAssistantMenuPrimeViewControllerFactoryImpl::newMainMenuViewController()
{
    return make<OLUISetupAssistantMenuPrimeViewControllerImpl>(m_viewModelFactory.newUISetupAssistantPrimeViewModel());
}

OLUISetupAssistantMenuKeeperViewControllerFactoryImpl::OLUISetupAssistantMenuKeeperViewControllerFactoryImpl(
    OLUISetupAssistantKeeperViewModelFactory viewModelFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
{
}

std::shared_ptr<OLMainMenuViewController>
OLUISetupAssistantMenuKeeperViewControllerFactoryImpl::newMainMenuViewController()
{
    return make<OLUISetupAssistantMenuKeeperViewControllerImpl>(
        m_viewModelFactory.newUISetupAssistantKeeperViewModel());
}

} // namespace ol
