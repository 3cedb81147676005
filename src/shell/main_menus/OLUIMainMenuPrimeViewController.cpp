#include "shell/main_menus/OLUIMainMenuPrimeViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/desktop/Desktop.h"
#include "dialogs/meetings/MailInvitation.h"
#include "shell/PrimeTexts.h"
#include "shell/ShellTexts.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell/main_menus/StandardMenus.h"

namespace ol {

namespace {

class OLUIMainMenuPrimeViewControllerImpl final : public EditionMenuController {
public:
    OLUIMainMenuPrimeViewControllerImpl(const OLUIMainMenuPrimeViewControllerFactoryImpl::Inputs& inputs,
                                        std::weak_ptr<OLWindowController> mainWindowController)
        : EditionMenuController(inputs.services, L10nGlobal::IDS_MAIN_MENU_ABOUT_ORVALINK)
        , m_viewModel(inputs.viewModelFactory.newUIMainMenuPrimeViewModel())
        , m_updateViewModel(inputs.updateViewModelFactory.newUpdateViewModel())
        , m_playRecordingStartViewModel(inputs.playRecordingStartViewModelFactory.newPlayRecordingStartViewModel())
        , m_mailInvitationViewModelFactory(inputs.mailInvitationViewModelFactory)
        , m_validRecordingExtensions(inputs.validRecordingExtensions)
        , m_mainWindowController(std::move(mainWindowController))
    {
    }

private:
    using ViewModel = OLUIMainMenuPrimeViewModel;

    Menus loadMenus() override
    {
        using namespace L10nGlobal;
        const MenuEntry quit = quitItem([this] { m_viewModel->quitApplication(); });
        const MenuEntry inviteToRemoteControl{
            .title = IDS_MAIN_MENU_INVITE_PARTNER, .action = [this] {
                showMailInvitation(m_mailInvitationViewModelFactory.newRemoteControlInvitationViewModel());
            }};
        const MenuEntry tellAFriend{.title = IDS_MAIN_MENU_TELL_A_FRIEND, .action = [this] {
                                        showMailInvitation(m_mailInvitationViewModelFactory.newTellAFriendViewModel());
                                    }};

        MenuEntries connectionItems{
            inviteToRemoteControl,
            command(IDS_MAIN_MENU_UNATTENDED_ACCESS, &ViewModel::setupUnattendedAccess),
        };
        MenuEntries toolsItems{
            {.title = IDS_MAIN_MENU_PLAY_RECORDING,
             .shortcut = QKeySequence::Open,
             .hidden = !m_playRecordingStartViewModel,
             .action = [this] { extraPlayRecordedSession(); }},
            menuSeparator(),
            command(IDS_MAIN_MENU_SERVICE_QUEUE, &ViewModel::openServiceQueue),
            command(IDS_MAIN_MENU_USER_MANAGEMENT, &ViewModel::openUserManagement),
            command(IDS_MAIN_MENU_BRANDFORGE, &ViewModel::openBrandforge),
        };
        return {
            .applicationTitle = IDS_MAINWINDOWTILE,
            .applicationItems = {aboutItem(), checkForUpdateItem(m_updateViewModel), menuSeparator(), preferencesItem(),
                                 osPermissionsItem(), menuSeparator(), quit},
            .furtherMenus = {{.title = IDS_MAIN_MENU_CONNECTION, .items = std::move(connectionItems)},
                             {.title = IDS_MAIN_MENU_TOOLS, .items = std::move(toolsItems)}},
            .helpItems = {webHelpItem(), websiteItem(), menuSeparator(), feedbackItem(), tellAFriend, menuSeparator(),
                          command(IDS_MAIN_MENU_OPEN_LOG_FILES, &ViewModel::openLogFiles)},
            .statusBarItems = {showMainWindowItem(m_mainWindowController), menuSeparator(), preferencesItem(),
                               osPermissionsItem(), aboutItem(), menuSeparator(), quit},
        };
    }

    void menusDidLoad() override
    {
        observe(this, m_viewModel->showStatusBarItem, [this](bool shows) {
            if (shows)
                createStatusBarItem([this] { return statusBarItemImage(); });
            else
                removeStatusBarItem();
        });
        EditionMenuController::menusDidLoad();
    }

    MenuEntry command(const QString& title, void (ViewModel::*perform)())
    {
        return {.title = title, .action = [this, perform] { std::invoke(perform, m_viewModel); }};
    }

    QIcon statusBarItemImage() const
    {
        return icon(m_viewModel->useMonochromeIcon.get() ? u"statusbar/monochrome"_s : u"statusbar/color"_s);
    }

    void extraPlayRecordedSession()
    {
        const QList<QUrl> chosen = Desktop::current().runOpenPanel({.allowedExtensions = m_validRecordingExtensions});
        if (!chosen.isEmpty())
            m_playRecordingStartViewModel->playRecordedSessionWithPath(chosen.first().toLocalFile());
    }

    const std::shared_ptr<ViewModel> m_viewModel;
    const std::shared_ptr<OLUpdateViewModel> m_updateViewModel;
    const std::shared_ptr<OLPlayRecordingStartViewModel> m_playRecordingStartViewModel;
    const OLMailInvitationViewModelFactory m_mailInvitationViewModelFactory;
    const QStringList m_validRecordingExtensions;
    const std::weak_ptr<OLWindowController> m_mainWindowController;
};

} // namespace

OLUIMainMenuPrimeViewControllerFactoryImpl::OLUIMainMenuPrimeViewControllerFactoryImpl(Inputs inputs)
    : m_inputs(std::move(inputs))
{
}

std::shared_ptr<OLMainMenuViewController>
OLUIMainMenuPrimeViewControllerFactoryImpl::newMainMenuViewControllerWithMainWindowController(
    const std::shared_ptr<OLWindowController>& mainWindowController)
{
    return make<OLUIMainMenuPrimeViewControllerImpl>(m_inputs, mainWindowController);
}

} // namespace ol
