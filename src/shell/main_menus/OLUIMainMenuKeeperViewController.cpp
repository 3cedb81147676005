#include "shell/main_menus/OLUIMainMenuKeeperViewController.h"

#include "core_ui/assets/Assets.h"
#include "foundation/CommonTexts.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell/main_menus/StandardMenus.h"

namespace ol {

namespace {

class OLUIMainMenuKeeperViewControllerImpl final : public EditionMenuController {
public:
    OLUIMainMenuKeeperViewControllerImpl(std::shared_ptr<OLUIMainMenuKeeperViewModel> viewModel,
                                         std::shared_ptr<OLUpdateViewModel> updateViewModel, MainMenuServices services,
                                         std::weak_ptr<OLWindowController> mainWindowController)
        : EditionMenuController(std::move(services), L10nGlobal::IDS_MAIN_MENU_ABOUT_ORVALINK)
        , m_viewModel(std::move(viewModel))
        , m_updateViewModel(std::move(updateViewModel))
        , m_mainWindowController(std::move(mainWindowController))
    {
    }

private:
    Menus loadMenus() override
    {
        const MenuEntries items{
            aboutItem(),
            checkForUpdateItem(m_updateViewModel),
            menuSeparator(),
            preferencesItem(),
            osPermissionsItem(),
            menuSeparator(),
            {.title = L10nGlobal::IDS_MAIN_MENU_OPEN_LOG_FILES, .action = [this] { m_viewModel->openLogFiles(); }},
            websiteItem(),
            menuSeparator(),
            quitItem([this] { m_viewModel->quitApplication(); }),
        };
        MenuEntries statusBarItems{showMainWindowItem(m_mainWindowController), menuSeparator()};
        statusBarItems.insert(statusBarItems.end(), items.begin(), items.end());
        return {.applicationTitle = L10nGlobal::IDS_ORVALINK_TITLE,
                .applicationItems = items,
                .statusBarItems = statusBarItems};
    }

    void menusDidLoad() override
    {
        EditionMenuController::menusDidLoad();
        createStatusBarItem([this] { return statusBarItemImage(); });
    }

    QIcon statusBarItemImage() const
    {
        const bool isBadged = showPermissionsBadge.get();
        if (m_viewModel->useMonochromeIcon.get())
            return icon(isBadged ? u"statusbar/monochromeBadged"_s : u"statusbar/monochrome"_s);
        return icon(isBadged ? u"statusbar/colorBadged"_s : u"statusbar/color"_s);
    }

    const std::shared_ptr<OLUIMainMenuKeeperViewModel> m_viewModel;
    const std::shared_ptr<OLUpdateViewModel> m_updateViewModel;
    const std::weak_ptr<OLWindowController> m_mainWindowController;
};

} // namespace

OLUIMainMenuKeeperViewControllerFactoryImpl::OLUIMainMenuKeeperViewControllerFactoryImpl(
    OLUIMainMenuKeeperViewModelFactory viewModelFactory, OLUpdateViewModelFactory updateViewModelFactory,
    MainMenuServices services)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_updateViewModelFactory(std::move(updateViewModelFactory))
    , m_services(std::move(services))
{
}

std::shared_ptr<OLMainMenuViewController>
OLUIMainMenuKeeperViewControllerFactoryImpl::newMainMenuViewControllerWithMainWindowController(
    const std::shared_ptr<OLWindowController>& mainWindowController)
{
    return make<OLUIMainMenuKeeperViewControllerImpl>(m_viewModelFactory.newUIMainMenuKeeperViewModel(),
                                                      m_updateViewModelFactory.newUpdateViewModel(), m_services,
                                                      mainWindowController);
}

} // namespace ol
