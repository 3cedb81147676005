#include "tests/session_windows/remote_control/RemoteControlTest.h"

#include "core_ui/windows/Application.h"
#include "foundation/CommonTexts.h"
#include "sample_host/dialogs/remote_printing/SamplePrintAction.h"
#include "session_windows/remote_control/OLRemoteControlClientViewController.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using namespace testing;

class RemoteControlClientTest : public RemoteControlTest {
protected:
    QList<OLWindow*> otherWindows() const
    {
        QList<OLWindow*> others = Application::windows();
        others.removeIf([this](const OLWindow* other) { return other == window() || !other->isVisible(); });
        return others;
    }

    bool sheetShows(const QString& text) const
    {
        return window()->attachedSheet() && shows(window()->attachedSheet(), text);
    }
};

TEST_F(RemoteControlClientTest, OnlyRecordingAndPrintingMayBeMissingFromAScreen)
{
    using Screen = sample::SampleRemoteScreen;
    const auto yieldsContentWithout = [this](auto factory) {
        const auto screen = make<Screen>(host->session);
        std::invoke(factory, screen) = {};
        return OLRemoteControlClientViewControllerFactory(screen, host->services)
                   .newControllerWithWantsAutolayout(false)
               != nullptr;
    };
    EXPECT_FALSE(yieldsContentWithout(&Screen::remoteCursorViewModelFactory));
    EXPECT_FALSE(yieldsContentWithout(&Screen::remoteScreenViewModelFactory));
    EXPECT_FALSE(yieldsContentWithout(&Screen::mouseViewModelFactory));
    EXPECT_FALSE(yieldsContentWithout(&Screen::keyboardViewModelFactory));
    EXPECT_FALSE(yieldsContentWithout(&Screen::sessionMessageViewModelFactory));
    EXPECT_FALSE(yieldsContentWithout(&Screen::toolbarViewModelFactory));
    EXPECT_FALSE(yieldsContentWithout(&Screen::titleViewModelFactory));
    EXPECT_TRUE(yieldsContentWithout(&Screen::sessionRecordingViewModelFactory));
    EXPECT_TRUE(yieldsContentWithout(&Screen::remotePrintingClientViewModelFactory));
}

TEST_F(RemoteControlClientTest, WithoutAUsableCompositionTheScreenShowsBareAndCommandsDoNothing)
{
    allowWarning(u"lacks a view model"_s);
    models.qualityViewModel = nullptr;
    desktop->hasTouchBar.set(true);
    connect();

    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->toolbar(), nullptr);
    EXPECT_EQ(window()->footer(), nullptr);
    auto& client = dynamic_cast<OLRemoteControlClientViewController&>(*host->clientWindow->clientWindowContent());
    for (const int tag : {-1, 21, 80, 90, 110, 130})
        client.toolbarClicked({.tag = tag});
    settle();
    EXPECT_EQ(notice(), QString());
}

TEST_F(RemoteControlClientTest, TheMonitorNoteComesOnceAndReportsItsCheckBox)
{
    connect();
    QList<bool> answers;
    const auto prompt = [&] {
        monitors.promptMultipleMonitorsBlockCallback([&](bool hides) { answers.append(hides); });
    };

    prompt();
    settle();
    click(shownBox().checkBox());
    shownBox().pressDefault();
    prompt();

    EXPECT_THAT(shownBoxes(), IsEmpty());
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(RemoteControlClientTest, PrintJobsWaitForOtherSheetsAndComeInOrder)
{
    connect();
    EXPECT_EQ(commands.documentWindowCallback(), window()->windowNumber());
    OLAlert{.messageText = u"Busy"_s}.beginSheet(window());
    commands.receivePrintJob(u"First"_s, 1);
    commands.receivePrintJob(u"Second"_s, 1);
    settle();

    shownBox().pressDefault();
    settle();
    ASSERT_TRUE(sheetShows(u"First"_s));
    click(window()->attachedSheet(), IDS_OK);
    ASSERT_TRUE(sheetShows(u"Second"_s));
    click(window()->attachedSheet(), IDS_CANCEL);
    EXPECT_EQ(window()->attachedSheet(), nullptr);
}

TEST_F(RemoteControlClientTest, TheNextPrintJobComesWhenTheHostIsDoneHoweverSoonThatIs)
{
    struct Job : sample::SamplePrintAction {
        using SamplePrintAction::SamplePrintAction;
        void ok() override {}
        void cancel() override { operationFinishedCallback(); }
    };
    connect();
    for (const QString& name : {u"First"_s, u"Second"_s, u"Third"_s, u"Fourth"_s})
        commands.printActionWindowCallback(make<Job>(name, 1));
    settle();

    click(window()->attachedSheet(), IDS_OK);
    EXPECT_EQ(window()->attachedSheet(), nullptr);
    commands.systemPrintOperationFinishedCallback();
    settle();
    ASSERT_TRUE(sheetShows(u"Second"_s));
    click(window()->attachedSheet(), IDS_CANCEL);
    EXPECT_TRUE(sheetShows(u"Third"_s));

    window()->close();
    settle();
    EXPECT_THAT(otherWindows(), IsEmpty());
}

TEST_F(RemoteControlClientTest, CustomQualityIsAppliedOnlyByOK)
{
    connect();
    for (const bool confirms : {false, true}) {
        const int before = host->session->customQuality.quality;
        const auto quality = models.customQualityViewModelFactory.newCustomQualityViewModel();
        quality->quality.set(before - 1);
        models.customQualityViewModelFactory = {[quality] { return quality; }};

        QTimer answer;
        answer.callOnTimeout([confirms] {
            if (OLWindow* dialog = Application::modalWindow())
                findButton(dialog, confirms ? IDS_APPLY() : IDS_CANCEL())->click();
        });
        answer.start(1);
        choose(View, {IDS_TB_VIEW_QUALITY, IDS_TB_VIEW_QUALITY_EDIT});
        EXPECT_EQ(host->session->customQuality.quality, confirms ? before - 1 : before);
    }
}

TEST_F(RemoteControlClientTest, EachSideWindowOpensOnceAndAfreshAfterClosing)
{
    connect();
    const std::pair<MenuButton, QString> openers[] = {
        {Tools, IDS_TB_EXTRAS_CONNECTION_INFO}, {Scripts, IDS_FEEDBACK}, {Files, IDS_TB_FILE_TRANSFER}};
    for (const auto& [button, title] : openers) {
        SCOPED_TRACE(qPrintable(title));
        for (int round = 0; round < 2; ++round) {
            choose(button, {title});
            choose(button, {title});
            ASSERT_THAT(otherWindows(), SizeIs(1));
            const std::weak_ptr controller = otherWindows().first()->windowController();
            otherWindows().first()->close();
            settle();
            EXPECT_TRUE(controller.expired());
        }
    }
}

TEST_F(RemoteControlClientTest, TheSessionsWindowsGoWithItsContent)
{
    connect();
    choose(Files, {IDS_TB_FILE_TRANSFER});
    choose(Tools, {IDS_TB_EXTRAS_CONNECTION_INFO});
    clickToolbarItem(toolbar(), u"comment"_s);
    ASSERT_THAT(otherWindows(), SizeIs(3));
    monitors.promptMultipleMonitorsBlockCallback({});

    host->clientWindow->resetClientWindowContent();
    settle();
    EXPECT_THAT(otherWindows(), IsEmpty());
    EXPECT_THAT(shownBoxes(), IsEmpty());
}

TEST_F(RemoteControlClientTest, TheCommentOpensFromTheOverflowMenuToo)
{
    connect();
    window()->setContentSize({400, 225});
    settle();
    dropMenu(toolbar()->overflowButton());
    chooseOpenMenuItem({IDS_CONNECTION_COMMENT});

    typeInto(find<QPlainTextEdit>(nullptr), u"Fixed"_s);
    click(nullptr, u"Done"_s);
    EXPECT_EQ(host->session->comment(), u"Fixed"_s);
}

TEST_F(RemoteControlClientTest, AnInvitationSignsInFirstAndReportsEachFailure)
{
    host->isSignedIn.set(false);
    connect();
    choose(Tools, {IDS_TB_EXTRAS_INVITE});
    EXPECT_EQ(shownBox().sheetParent, window());
    shownBox().press(IDS_CANCEL);
    EXPECT_EQ(window()->attachedSheet(), nullptr);

    choose(Tools, {IDS_TB_EXTRAS_INVITE});
    shownBox().press(u"Sign in"_s);
    settle();
    for (const QString& name : {u"Tomas Lind"_s, u"Priya Nair"_s, u"Jonas Weber"_s, u"Invite"_s})
        click(window()->attachedSheet(), name);

    EXPECT_THAT(host->session->sessionList->participants(), SizeIs(3));
    ASSERT_THAT(shownBoxes(), SizeIs(1));
    EXPECT_EQ(shownBox().title, u"Jonas Weber is offline"_s);
}

TEST_F(RemoteControlClientTest, APartnerWithoutInvitationsIsExplained)
{
    commands.inviteParticipantEnabled.set(false);
    connect();
    NextBox box;
    choose(Tools, {IDS_TB_EXTRAS_INVITE});
    EXPECT_TRUE(box.message.contains(u"does not let others join"_s));
    EXPECT_EQ(window()->attachedSheet(), nullptr);
}

struct Tracker : OLRemoteControlTouchBarViewModel {
    using OLRemoteControlTouchBarViewModel::OLRemoteControlTouchBarViewModel;
    void trackTouchBarAction(OLRemoteControlTouchBarAction action) override { uses.append(int(action)); }
    QList<int> uses;
};

TEST_F(RemoteControlClientTest, TheTouchBarActsReportsAndRestsBehindTheDashboard)
{
    std::shared_ptr<Tracker> tracker;
    host->services.touchBarFactory = {
        [&](const auto& visibility) { return tracker = std::make_shared<Tracker>(visibility); }};
    desktop->hasTouchBar.set(true);
    connect();
    const auto button = [this](const QString& name) {
        return toolbarButton(touchBarOf(window()), u"com.orvalink.remoteControlClientView."_s + name);
    };

    const std::pair<QString, QString> presses[] = {{u"lock"_s, u"Locked"_s},
                                                   {u"ctlrAltDel"_s, u"Ctrl+Alt+Del received"_s},
                                                   {u"chat"_s, u"Chat requested"_s},
                                                   {u"switchMonitor"_s, u"Monitor 2"_s}};
    for (const auto& [name, expected] : presses) {
        click(button(name));
        EXPECT_EQ(notice(), expected);
    }

    click(button(u"dashboard"_s));
    EXPECT_TRUE(button(u"dashboard"_s)->isChecked());
    for (const QString& name :
         {u"close"_s, u"lock"_s, u"fileTransfer"_s, u"ctlrAltDel"_s, u"chat"_s, u"switchMonitor"_s})
        EXPECT_FALSE(button(name)->isEnabled()) << qPrintable(name);
    click(button(u"feedback"_s));
    EXPECT_THAT(otherWindows(), SizeIs(1));

    commands.lockComputerEnabled.set(false);
    click(button(u"dashboard"_s));
    EXPECT_FALSE(button(u"lock"_s)->isEnabled());
    click(button(u"fileTransfer"_s));
    NextBox question;
    click(button(u"close"_s));
    EXPECT_THAT(tracker->uses, ElementsAre(2, 5, 6, 7, 3, 3, 4, 1));
}

TEST_F(RemoteControlClientTest, ATouchBarModelWithoutFlagsFollowsTheComposition)
{
    host->services.touchBarFactory = {[](const auto&) { return std::make_shared<Tracker>(nullptr); }};
    desktop->hasTouchBar.set(true);
    connect();
    const auto lock = [this] {
        return toolbarButton(touchBarOf(window()), u"com.orvalink.remoteControlClientView.lock"_s);
    };
    EXPECT_TRUE(lock()->isEnabled());
    commands.lockComputerEnabled.set(false);
    EXPECT_FALSE(lock()->isEnabled());
}

} // namespace
} // namespace ol::test
