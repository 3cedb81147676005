#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/ui_base/SampleWindowProtection.h"
#include "sessions/connectors/ConnectorTexts.h"
#include "shell_services/OLDockTileFacade.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "ui_base/OLPreferencesMediator.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"
#include "ui_base/notifications/OLUserNotificationCenter.h"

namespace ol::test {

namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;
using sample::SampleConnections;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds the last progress, and nothing while the indicator is hidden, so a test can tell a job at
// zero from no job.
struct DockTile : OLDockTileFacade {
    std::optional<QString> badgeLabel() const override { return {}; }
    void setBadgeLabel(const std::optional<QString>&) override {}
    void showProgressIndicator() override { progress = 0; }
    void hideProgressIndicator() override { progress.reset(); }
    void setProgress(double fraction) override { progress = fraction; }

    std::optional<double> progress;
};

struct Preferences : OLPreferencesMediator {
    void openPreferences() override {}
    void openPreferencePaneWithType(OLPreferencePaneType type) override { panes << type; }

    QList<OLPreferencePaneType> panes;
};

class ConnectorInteractionsTest : public UiTest {
protected:
    ConnectorInteractionsTest()
    {
        // The fields declared below are already initialized when this body runs. The services must
        // be complete here, because the host gets them when it is made.
        UISessionServices services = SampleConnections::sampleServices();
        services.dockTileFacade = dockTile;
        services.preferencesMediator = preferences;
        services.userNotificationCenter = center;
        services.messageBoxFactory =
            make<OLMessageBoxFactoryImpl>(nullptr, OLBlockRemoteInputViewModelFactory{[this] { return remoteInput; }});
        host = make<SampleConnections>(services);
    }

    Callback<void(bool)> reply()
    {
        // Captures the fixture, so the host's sessions may answer at any time until the fixture
        // goes.
        return [this](bool answer) { replies << answer; };
    }

    static QStringList messages()
    {
        QStringList texts;
        for (const ShownBox& box : shownBoxes())
            texts << box.message;
        return texts;
    }

    QStringList delivered() const
    {
        QStringList texts;
        // The handler fills a local by reference and the list is returned right after, so this
        // relies on it running before the call returns.
        center->getDeliveredNotificationsWithCompletionHandler([&](const QList<OLUserNotification>& all) {
            for (const auto& notification : all)
                texts << notification.informativeText;
        });
        return texts;
    }

    QList<bool> replies;
    const std::shared_ptr<DockTile> dockTile = make<DockTile>();
    const std::shared_ptr<Preferences> preferences = make<Preferences>();
    const std::shared_ptr<OLUserNotificationCenter> center = make<OLUserNotificationCenter>();
    const std::shared_ptr<sample::SampleBlockRemoteInputViewModel> remoteInput =
        make<sample::SampleBlockRemoteInputViewModel>();
    std::shared_ptr<SampleConnections> host;
};

TEST_F(ConnectorInteractionsTest, OnlyTheDefaultButtonAllowsAChangeOfDirection)
{
    const auto connection = host->controlComputer();
    const auto ask = [&](int seconds) {
        // The name holds markup and a placeholder. The title must show both as they are, neither
        // formatted nor filled in.
        connection->changeDirection->delegate.lock()->confirmChangeDirectionWithDisplayName(u"<b>%1"_s, seconds,
                                                                                            reply());
        settle();
        return shownBox();
    };

    EXPECT_EQ(ask(30).title, u"Request from <b>%1"_s);
    shownBox().press(IDS_SHOW_SCREEN);
    // Takes the answers and empties the list, so the next check starts from nothing.
    EXPECT_THAT(std::exchange(replies, {}), ElementsAre(true));

    // Deny, Escape and a time-out each count as no. The box with 0 seconds is still open for
    // Escape, while the one with 1 second answers when the clock moves.
    ask(30).press(IDS_DENY);
    ask(0).pressEscape();
    ask(1);
    desktop->advance(1s);
    EXPECT_THAT(std::exchange(replies, {}), ElementsAre(false, false, false));

    const ShownBox replaced = ask(30);
    // A new request answers the one before with no and closes its box. Ending the sessions then
    // does the same for this one, which makes two answers in all.
    ask(30);
    EXPECT_FALSE(replaced.isOpen());
    EXPECT_THAT(replies, ElementsAre(false));
    host->endAll();
    EXPECT_THAT(replies, ElementsAre(false, false));
    EXPECT_THAT(shownBoxes(), IsEmpty());
}

TEST_F(ConnectorInteractionsTest, TheWaitForAccessEndsWithThePartnersAnswer)
{
    auto access = host->transferFiles()->accessControls->delegate.lock();
    access->waitForViewDesktopConfirmation();
    // Waiting twice still shows one box.
    access->waitForViewDesktopConfirmation();
    EXPECT_THAT(messages(), ElementsAre(QString(IDS_ACCESS_WAITFORCONFIRMATION)));
    // A yes just takes the waiting box away; a no, further down, puts a message in its place.
    access->confirmViewDesktopReplyWithDidConfirm(true);
    EXPECT_THAT(messages(), IsEmpty());

    access->waitForViewDesktopConfirmation();
    access->confirmViewDesktopReplyWithDidConfirm(false);
    EXPECT_THAT(messages(), ElementsAre(QString(IDS_ACCESS_NOCONFIRMATION_TOVIEWDESKTOP)));

    access->confirmLegacyViewDesktopWithReplyCallback(reply());
    shownBox().press(IDS_CONTINUE);
    access->confirmLegacyViewDesktopWithReplyCallback(reply());
    access->noAccessControls();
    // Gives up the test's own strong reference, so that it does not keep the delegate alive when
    // the sessions end.
    access.reset();
    host->endAll();
    // The yes is from Continue. The second request was never answered by hand, yet it must be
    // answered with no and not be dropped.
    EXPECT_THAT(replies, ElementsAre(true, false));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ConnectorInteractionsTest, AnErrorReplacesTheLastAndAnUnknownOneHasAGeneralText)
{
    const auto connection = host->controlComputer();
    const auto tools = connection->taskchains->delegate.lock();
    // The value -7 gets the same general text as 2. After each call exactly one message is open,
    // so each error has replaced the one before.
    const std::pair<int, QString> toolErrors[]{{2, IDS_TASKCHAINS_ACTIONERROR_FAILED},
                                               {3, IDS_TASKCHAINS_ACTIONERROR_REMOTEACCESSDENIED},
                                               {6, IDS_TASKCHAINS_ACTIONERROR_OL_RUNNING_IN_REMOTE_SESSION},
                                               {-7, IDS_TASKCHAINS_ACTIONERROR_FAILED}};
    for (const auto& [type, text] : toolErrors) {
        tools->showErrorMessageWithErrorType(OLRemoteActionErrorType(type));
        EXPECT_THAT(messages(), ElementsAre(text));
    }
    shownBox().pressDefault();

    const auto printing = connection->printingClient->delegate.lock();
    const std::pair<int, QString> printErrors[]{{0, IDS_PRINT_ERROR_DOCUMENTFORMAT_NEGOTIATION},
                                                {7, IDS_PRINT_ERROR_XPS_READER_REQUIRED},
                                                {9, IDS_PRINT_ERROR_SERVEROS_HAS_UNSUPPORTED_OLPRODUCT},
                                                {10, IDS_PRINT_ERROR_GENERAL}};
    for (const auto& [type, text] : printErrors) {
        printing->showErrorMessageWithErrorType(OLRemotePrintingErrorType(type));
        EXPECT_THAT(messages(), ElementsAre(text));
        // The error with the value 7 offers a second button, which leads to a help page; the
        // others can only be dismissed.
        EXPECT_EQ(shownBox().buttons.size(), type == 7 ? 2 : 1);
    }
    // Showing that error must not open the page. It takes a press of the button, tried below.
    EXPECT_THAT(desktop->openedURLs, IsEmpty());

    printing->showErrorMessageWithErrorType(OLRemotePrintingErrorType::XpsReaderRequired);
    shownBox().press(IDS_PRINT_ERROR_XPS_READER_REQUIRED_LEARN_MORE_BUTTON);
    EXPECT_THAT(desktop->openedURLs, ElementsAre(QUrl(u"https://www.example.com/help/remote-printing/xps/"_s)));
}

TEST_F(ConnectorInteractionsTest, APrintJobShowsOnTheDockTileUntilItOrItsSessionEnds)
{
    // A second session without a print job. Its end, halfway through the other's job, must leave
    // the progress alone.
    const auto idle = host->controlComputer();
    const auto printing = host->controlComputer();
    printing->partnerPrints(u"a.pdf"_s);
    desktop->advance(1s);
    // The sample job takes two seconds, so one second is half of it.
    EXPECT_EQ(dockTile->progress, 0.5);
    EXPECT_THAT(delivered(), ElementsAre(IDS_PRINT_NOTIFICATION_TRANSFER_PROGRESS_P1(u"a.pdf"_s)));

    idle->end();
    settle();
    EXPECT_EQ(dockTile->progress, 0.5);

    desktop->advance(1s);
    EXPECT_FALSE(dockTile->progress);
    // The finished notification has taken the place of the progress one; otherwise two would be
    // listed.
    EXPECT_THAT(delivered(), ElementsAre(IDS_PRINT_NOTIFICATION_TRANSFER_FINISHED_P1(u"a.pdf"_s)));

    printing->partnerPrints(u"b.pdf"_s);
    EXPECT_TRUE(dockTile->progress);
    // Ends the session in the middle of the job, which must clear the indicator although the job
    // never finishes.
    printing->end();
    settle();
    EXPECT_FALSE(dockTile->progress);
}

TEST_F(ConnectorInteractionsTest, ThePartnerCannotAgreeToThePrinterDriver)
{
    const auto connection = host->acceptRemoteControl({});
    const auto ask = [&] {
        connection->printingServer->delegate.lock()->showConfirmInstallPrinterDriverWithReplyCallback(reply());
    };
    ask();
    // While the box is open its window is reported as blocked for remote input, so the partner
    // cannot press the button for the user.
    EXPECT_TRUE(remoteInput->blockedWindowNumber);
    // Replaces the first box and so answers it with no. Then come Escape with no, the default
    // button with yes, and the end of the session with no.
    ask();
    shownBox().pressEscape();
    ask();
    shownBox().pressDefault();
    ask();
    host->endAll();
    EXPECT_THAT(replies, ElementsAre(false, false, true, false));
}

TEST_F(ConnectorInteractionsTest, TheStepsOfAScriptReplaceOneAnotherAndItsOutcomesDoNot)
{
    const auto connection = host->acceptRemoteControl({});
    const auto scripting = connection->scripting->delegate.lock();
    // Looks like a placeholder, so a text that is filled in twice would come out wrong.
    const QString name = u"%2.sh"_s;
    scripting->showDownloadStatusNotificationWithStatus(OLRemoteScriptingDownloadStatus::Downloading, u"1"_s);
    // The status 9 has no text: it adds no notification and leaves the one for the download in
    // place.
    scripting->showDownloadStatusNotificationWithStatus(OLRemoteScriptingDownloadStatus(9), u"1"_s);
    EXPECT_THAT(delivered(), ElementsAre(QString(IDS_REMOTESCRIPTING_DOWNLOADING_SCRIPT)));

    // Has the same identifier as the download and therefore replaces its notification.
    scripting->showStartExecutionNotificationWithScript(name, u"1"_s);
    scripting->showFinishExecutionNotificationWithScript(name, -1);
    scripting->showExecutionFailedNotificationWithScript(name);
    // The same failure again, and still a notification of its own. With the running and the
    // finished one that makes four.
    scripting->showExecutionFailedNotificationWithScript(name);
    const QString failed = IDS_REMOTESCRIPTING_ERROR_WHILE_EXECUTING_SCRIPT_P1(name);
    EXPECT_THAT(delivered(), ElementsAre(IDS_REMOTESCRIPTING_EXECUTING_SCRIPT_P1(name),
                                         u"The script “%2.sh” has finished with result -1."_s, failed, failed));
    EXPECT_EQ(desktop->notifications.size(), 4);
}

TEST_F(ConnectorInteractionsTest, APartnerOpensThePreferences)
{
    const auto actions = host->acceptRemoteControl({})->remoteActions->delegate.lock();
    actions->openSecurityPreferences();
    actions->openGeneralPreferences();
    EXPECT_THAT(preferences->panes, ElementsAre(OLPreferencePaneType::Security, OLPreferencePaneType::General));
}

} // namespace

} // namespace ol::test
