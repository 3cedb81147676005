#include "tests/session_windows/remote_control/RemoteControlTest.h"

#include "core_ui/toolbar/OLToolbarItem.h"
#include "session_base/screen/OLClientSessionScalingMediator.h"
#include "session_windows/remote_control/toolbar/OLResolutionDetermination.h"

#include <limits>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using namespace testing;

using SessionToolbarTest = RemoteControlTest;

TEST_F(SessionToolbarTest, ItemsKeepTheirPlaceAndStateHoweverLateTheyCome)
{
    monitors.numberOfMonitors.set(1);
    commands.ctrlAltDeleteVisible.set(false);
    commands.fileTransferEnabled.set(false);
    commands.fileShareLocalEnabled.set(false);
    connect();
    EXPECT_TRUE(shows(toolbar(), u"Workstation 2"_s));
    EXPECT_EQ(
        toolbarIdentifiers(toolbar()).join(u' '),
        u"idlabel space1 close dashboard requestRemoteControl tools comment taskchains scripts winUIEvent remoteUpdate"_s);

    window()->setContentSize({360, 200});
    settle();
    ASSERT_THAT(toolbar()->overflowItems(), Not(IsEmpty()));
    models.controlsEnabled.set(false);
    monitors.numberOfMonitors.set(2);
    commands.fileShareCloudEnabled.set(true);
    commands.ctrlAltDeleteVisible.set(true);

    EXPECT_EQ(toolbarIdentifiers(toolbar()).join(u' '),
              u"idlabel space1 close ctrlAltDel dashboard filetransfer requestRemoteControl tools comment taskchains "
              "scripts monitor winUIEvent remoteUpdate"_s);
    for (const OLToolbarItem* item : toolbar()->items()) {
        for (const OLPullDownButton* button : item->buttons())
            EXPECT_EQ(button->isEnabled(), item->itemIdentifier() == u"dashboard")
                << qPrintable(item->itemIdentifier());
    }
}

TEST_F(SessionToolbarTest, EachButtonGivesItsCommand)
{
    connect();
    const std::pair<QString, QString> clicks[] = {
        {u"ctrlAltDel"_s, u"Ctrl+Alt+Del received"_s},
        {u"requestRemoteControl"_s, u"Control granted"_s},
        {u"remoteUpdate"_s, u"Orvalink is up to date"_s},
        {u"monitor"_s, u"Monitor 2"_s},
        {u"monitor"_s, u"Monitor 1"_s},
    };
    for (const auto& [identifier, expected] : clicks) {
        clickToolbarItem(toolbar(), identifier);
        settle();
        EXPECT_EQ(notice(), expected);
    }

    monitors.selectedMonitor.set(std::numeric_limits<int>::max());
    clickToolbarItem(toolbar(), u"monitor"_s);
    EXPECT_EQ(monitors.selectedMonitor(), 0);

    NextBox question;
    clickToolbarItem(toolbar(), u"close"_s);
    EXPECT_TRUE(host->session->hasLeft());
}

TEST_F(SessionToolbarTest, EachMenuItemGivesItsCommand)
{
    connect();
    const struct {
        MenuButton button;
        QStringList path;
        QString notice;
        bool endsChecked = false;
    } cases[] = {
        {Actions, {IDS_CTRL_ALT_DEL}, u"Ctrl+Alt+Del received"_s},
        {Actions, {IDS_TB_ACTIONS_SYSTEM_KEYS}, u"System shortcuts: off"_s},
        {Actions, {IDS_TB_ACTIONS_LOCK}, u"Locked"_s},
        {Actions, {IDS_TB_ACTIONS_LOCK_AT_END}, u"Locks when the session ends"_s, true},
        {Actions, {IDS_TB_ACTIONS_REBOOT_MENU, IDS_TB_ACTIONS_LOGOFF}, u"Signed out"_s},
        {Actions, {IDS_TB_ACTIONS_REBOOT_MENU, IDS_TB_ACTIONS_REBOOT}, u"Restarted"_s},
        {Actions, {IDS_TB_ACTIONS_BLOCK_INPUT}, u"Input blocking: on"_s, true},
        {Actions, {IDS_TB_ACTIONS_BLACK_SCREEN}, u"Black screen for the partner: on"_s, true},
        {Actions, {IDS_TB_ACTIONS_STICKY_NOTE}, u"A note was left on the desktop"_s},
        {Actions, {IDS_TB_ACTIONS_SWITCH_SIDES}, u"Asked to switch sides"_s},
        {View, {IDS_TB_VIEW_QUALITY, IDS_TB_VIEW_QUALITY_SPEED}, u"Quality: fastest"_s, true},
        {View, {IDS_TB_VIEW_QUALITY, IDS_TB_VIEW_QUALITY_BEST}, u"Quality: sharpest"_s, true},
        {View, {IDS_TB_VIEW_QUALITY, IDS_TB_VIEW_QUALITY_CUSTOM}, u"Quality: custom"_s, true},
        {View, {IDS_TB_VIEW_QUALITY, IDS_TB_VIEW_QUALITY_AUTO}, u"Quality: automatic"_s, true},
        {View, {IDS_TB_VIEW_MONITORS, IDS_SERVER_TB_SHOWALLMONITORS}, u"All monitors"_s, true},
        {View, {IDS_TB_VIEW_MONITORS, u"Monitor 2"_s}, u"Monitor 2"_s, true},
        {View, {IDS_TB_VIEW_RESOLUTION, u"1600 x 900"_s}, u"Resolution: 1600 x 900"_s, true},
        {View, {IDS_TB_VIEW_SINGLE_WINDOW}, u"One window"_s, true},
        {View, {IDS_TB_VIEW_HIDE_WALLPAPER}, u"Plain background: on"_s, true},
        {View, {IDS_TB_VIEW_REMOTE_CURSOR}, u"Remote cursor: on"_s, true},
        {View, {IDS_TB_VIEW_REFRESH}, u"Refreshed"_s},
        {Communicate, {IDS_TB_AV_CHAT}, u"Chat requested"_s},
        {Communicate, {IDS_TB_AV_AUDIO_CONFERENCE}, u"Voice call requested"_s},
        {Communicate, {IDS_TB_AV_VIDEO}, u"Video requested"_s},
        {Communicate, {IDS_TB_AV_WHITEBOARD}, u"Whiteboard requested"_s},
        {Communicate, {IDS_TB_AV_REMOTE_SOUND}, u"Sound: on"_s, true},
        {Files, {IDS_TB_FILE_SHARE}, u"File sharing requested"_s},
        {Tools, {IDS_TB_EXTRAS_RECORD_START}, u"Recording started"_s},
        {Tools, {IDS_TB_EXTRAS_RECORD_PAUSE}, u"Recording paused"_s},
        {Tools, {IDS_TB_EXTRAS_RECORD_RESUME}, u"Recording started"_s},
        {Tools, {IDS_TB_EXTRAS_RECORD_STOP}, u"Recording stopped"_s},
        {Tools, {IDS_TB_EXTRAS_PRINTING}, u"Remote printing: on"_s, true},
        {Tools, {IDS_TB_REMOTEUPDATE_TOOLTIP}, u"Orvalink is up to date"_s},
        {Touch, {IDS_TB_WINUIEVENTS_START}, u"Start screen opened"_s},
        {Touch, {IDS_TB_WINUIEVENTS_APP_BAR}, u"App commands opened"_s},
        {Touch, {IDS_TB_WINUIEVENTS_SIDE_BAR}, u"Side bar opened"_s},
        {Touch, {IDS_TB_WINUIEVENTS_SWITCH_APP}, u"Switched apps"_s},
        {Touch, {IDS_TB_WINUIEVENTS_SNAP}, u"App snapped to the side"_s},
        {Taskchains, {IDS_TASKCHAIN_WIN_DEVICEMANAGER}, u"Opened: Device manager"_s},
        {Scripts, {u"Collect the logs"_s}, u"Ran the script: Collect the logs"_s},
        {Scripts, {IDS_REMOTESCRIPTING_MANAGE_SCRIPTS_IN_WCX}, u"Opened the web console"_s},
    };
    for (const auto& [button, path, expected, endsChecked] : cases) {
        SCOPED_TRACE(qPrintable(path.last()));
        choose(button, path);
        EXPECT_EQ(notice(), expected);
        const OLMenuItem* item = findMenuItem(menu(button), path);
        EXPECT_EQ(item && item->state() == MenuItemState::On, endsChecked);
    }
    EXPECT_TRUE(isNamed(toolbarButton(toolbar(), u"close"_s), IDS_TB_CLOSE_AND_LOCK_TOOLTIP));
}

TEST_F(SessionToolbarTest, ScalingIsSharedWithTheSession)
{
    const auto scaling = host->services.scalingMediator = std::make_shared<OLClientSessionScalingMediator>();
    connect();
    choose(View, {IDS_TB_VIEW_ORIGINAL});
    EXPECT_EQ(scaling->scalingMode(), OLScalingMode::Original);
    EXPECT_EQ(findMenuItem(menu(View), {IDS_TB_VIEW_ORIGINAL})->state(), MenuItemState::On);
    choose(View, {IDS_TB_VIEW_SCALED});
    EXPECT_EQ(scaling->scalingMode(), OLScalingMode::Scaled);
}

TEST_F(SessionToolbarTest, AFailedCommandIsPresented)
{
    connect();
    NextBox error;
    choose(Actions, {IDS_TB_ACTIONS_REBOOT_MENU, IDS_TB_ACTIONS_SAFE_REBOOT});
    EXPECT_EQ(error.title, u"The remote computer has no safe mode"_s);
}

TEST_F(SessionToolbarTest, ALateFailureShowsAlsoOnceTheWindowHasGone)
{
    connect();
    expectLateError(
        LateError::ShowsWhileTheApplicationRuns,
        [&] {
            choose(Actions, {IDS_TB_ACTIONS_REBOOT_MENU, IDS_TB_ACTIONS_SAFE_REBOOT});
        },
        [&] {
            window()->close();
            host->clientWindow->resetClientWindowContent();
            settle();
        },
        u"The remote computer has no safe mode"_s);
}

TEST_F(SessionToolbarTest, UnavailableItemsSayWhy)
{
    connect();
    const auto reason = [this](const MenuButton& button, const QString& title) {
        const OLMenuItem* item = findMenuItem(menu(button), {title});
        return item && !item->isEnabled() ? item->toolTip().toStdString() : "";
    };
    commands.blackScreenState.set(OLBlackScreenState::NoServiceRunning);
    EXPECT_THAT(reason(Actions, IDS_TB_ACTIONS_BLACK_SCREEN), HasSubstr("black out the screen, Orvalink has to run"));
    commands.blackScreenState.set(OLBlackScreenState::AccessibilityNotSet);
    EXPECT_THAT(reason(Actions, IDS_TB_ACTIONS_BLOCK_INPUT), HasSubstr("block input, Orvalink needs the access"));
    EXPECT_THAT(reason(Taskchains, IDS_TASKCHAIN_WIN_SWITCHUSER), HasSubstr("as a service"));

    models.remoteScriptingViewModel->remoteScriptingRunAsAdminState.set(
        OLRemoteScriptingRunAsAdminState::PkexecNotFound);
    EXPECT_THAT(reason(Scripts, u"Restart the print service"_s), HasSubstr("pkexec"));
    EXPECT_TRUE(findMenuItem(menu(Scripts), {u"Collect the logs"_s})->isEnabled());
}

TEST_F(SessionToolbarTest, RemoteToolsAreSortedAndBothListsGiveWayToAMessage)
{
    connect();
    EXPECT_EQ(menuTitles(menu(Taskchains)).join(u','),
              u"Command prompt,Device manager,Installed programs,Switch user,Task manager"_s);
    auto tools = models.taskchainsViewModel->menuItemViewModels();
    tools.append({.type = OLTaskchainType(99), .tag = 6});
    models.taskchainsViewModel->menuItemViewModels.set(tools);
    EXPECT_EQ(menuTitles(menu(Taskchains)).join(u','),
              u"Command prompt,Device manager,Installed programs,Remote tool,Switch user,Task manager"_s);

    models.taskchainsViewModel->taskchainsState.set(OLTaskchainsState::NoAccess);
    models.remoteScriptingViewModel->remoteScriptingState.set(OLRemoteScriptingState::NoScripts);
    EXPECT_THAT(menuTitles(menu(Taskchains)), ElementsAre(IDS_TASKCHAINS_MENUOVERLAY_NOACCESS()));
    EXPECT_THAT(menuTitles(menu(Scripts)), ElementsAre(IDS_REMOTESCRIPTING_DISABLED_REASON_NO_SCRIPTS()));

    models.taskchainsViewModel->taskchainsState.set(OLTaskchainsState::Loading);
    models.remoteScriptingViewModel->remoteScriptingState.set(OLRemoteScriptingState(77));
    EXPECT_THAT(menuTitles(menu(Taskchains)), IsEmpty());
    EXPECT_THAT(menuTitles(menu(Scripts)), IsEmpty());
}

TEST_F(SessionToolbarTest, MonitorAndResolutionMenusSurviveNonsense)
{
    connect();
    const auto titles = [this](int tag) { return menuTitles(*menu(View).itemWithTag(tag)->submenu()); };

    for (const int count : {-3, 0, 1}) {
        monitors.numberOfMonitors.set(count);
        EXPECT_FALSE(findMenuItem(menu(View), {IDS_TB_VIEW_MONITORS, IDS_SERVER_TB_SHOWALLMONITORS})->isEnabled());
    }
    monitors.numberOfMonitors.set(std::numeric_limits<int>::max());
    EXPECT_LT(titles(330).size(), 100);

    monitors.screenResolutions.set({{{-5, qQNaN()}}, {{qInf(), 1e300}}, {{800.9, 600.2}}});
    EXPECT_THAT(titles(340), ElementsAre(u"0 x 0"_s, u"4294967295 x 4294967295"_s, u"800 x 600"_s));
    EXPECT_EQ(findMenuItem(menu(View), {IDS_TB_VIEW_RESOLUTION, u"800 x 600"_s})->state(), MenuItemState::Mixed);
}

TEST(ResolutionDeterminationTest, PicksTheRemoteScreensOwnAndTheNearestToTheLocalOne)
{
    const struct {
        QList<QSizeF> offered;
        std::optional<int> bestFit;
        std::optional<int> bestRating;
    } cases[] = {
        {{}, {}, {}},
        {{{1920, 1080}, {1280, 800}}, 0, 1},
        {{{1924.9, 1075.1}}, 0, 0},
        {{{1925, 1080}}, {}, 0},
        {{{1920, 1080}, {1922, 1080}}, 1, 0},
        {{{1270, 775}, {1290, 775}}, {}, 0},
        {{{1280, 775}, {1280.5, 775}}, {}, 1},
        {{{qQNaN(), 1080}, {qInf(), 775}}, {}, {}},
    };
    for (const auto& [offered, bestFit, bestRating] : cases) {
        const OLResolutionDetermination marks(offered, {1920, 1080}, {1280, 775});
        EXPECT_EQ(marks.bestFitIndex, bestFit);
        EXPECT_EQ(marks.bestRatingIndex, bestRating);
    }
}

} // namespace
} // namespace ol::test
