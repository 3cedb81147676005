#include "shell/main_menus/ModuleMenuController.h"

#include "foundation/CommonTexts.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell/main_menus/StandardMenus.h"

namespace ol {

namespace {

class ModuleMenuController : public EditionMenuController {
protected:
    ModuleMenuController(std::shared_ptr<OLUIMainMenuViewModel> viewModel, MainMenuServices services,
                         QString aboutTitle)
        : EditionMenuController(std::move(services), std::move(aboutTitle))
        , m_viewModel(std::move(viewModel))
    {
    }

private:
    Menus loadMenus() override
    {
        return {
            .applicationTitle = L10nGlobal::IDS_ORVALINK_TITLE,
            .applicationItems = {aboutItem(), menuSeparator(), preferencesItem(), osPermissionsItem(), menuSeparator(),
                                 quitItem([this] { m_viewModel->quitApplication(); })},
            .helpItems = {webHelpItem(), websiteItem(), menuSeparator(), feedbackItem()},
        };
    }

    const std::shared_ptr<OLUIMainMenuViewModel> m_viewModel;
};

class OLUIMainMenuHelporaViewController final : public ModuleMenuController {
public:
    OLUIMainMenuHelporaViewController(std::shared_ptr<OLUIMainMenuHelporaViewModel> viewModel,
                                      MainMenuServices services)
        : ModuleMenuController(std::move(viewModel), std::move(services), L10nGlobal::IDS_APP_MENU_ABOUT_HO)
    {
    }
};

class OLUIMainMenuMeetgateViewController final : public ModuleMenuController {
public:
    OLUIMainMenuMeetgateViewController(std::shared_ptr<OLUIMainMenuMeetgateViewModel> viewModel,
                                       MainMenuServices services)
        : ModuleMenuController(std::move(viewModel), std::move(services), L10nGlobal::IDS_APP_MENU_ABOUT_MG)
    {
    }
};

} // namespace

OLUIMainMenuHelporaViewControllerFactory::OLUIMainMenuHelporaViewControllerFactory(
    OLUIMainMenuHelporaViewModelFactory viewModelFactory, MainMenuServices services)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_services(std::move(services))
{
}

std::shared_ptr<OLMainMenuViewController> OLUIMainMenuHelporaViewControllerFactory::newMainMenuViewController()
{
    return make<OLUIMainMenuHelporaViewController>(m_viewModelFactory.newUIMainMenuHelporaViewModel(), m_services);
}

OLUIMainMenuMeetgateViewControllerFactory::OLUIMainMenuMeetgateViewControllerFactory(
    OLUIMainMenuMeetgateViewModelFactory viewModelFactory, MainMenuServices services)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_services(std::move(services))
{
}

std::shared_ptr<OLMainMenuViewController> OLUIMainMenuMeetgateViewControllerFactory::newMainMenuViewController()
{
    return make<OLUIMainMenuMeetgateViewController>(m_viewModelFactory.newUIMainMenuMeetgateViewModel(), m_services);
}

} // namespace ol
