/*
 * Drives the remote support, screen sharing and session player sessions with sample view models
 * and checks which windows are up after each step. The fixture holds a support session and a
 * sharing session built on the same services, and one sample screen module that either can be
 * given. A typical test announces a session, hands it a view model, lets events settle and then
 * reads the module's state or the application's windows. The first two tests go through the sample
 * host's openers instead, and the last builds its own player.
 */
#include "augmented_reality/OLARClientWindowControllerFactory.h"
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/Application.h"
#include "sample_host/session_windows/remote_support/SampleSupportWindow.h"
#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/sessions/support/SampleSupportSessions.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "session_base/screen/OLClientView.h"
#include "session_windows/remote_support/RemoteSupportTexts.h"
#include "session_windows/session_player/OLSessionPlayerViewController.h"
#include "sessions/remote_support/RemoteSupportUISessions.h"
#include "sessions/session_player/OLSessionPlayerUISession.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using Interactions = OLRemoteSupportClientUISessionUserInteractionFactory;
using Samples = sample::SampleSupportSessions;
using State = sample::SampleScreenModule::State;

// Finds the window by the view that draws the remote screen, not by title, since the screen may
// sit in the support window or in one of its own. Callers allow for null, which means that no such
// view is up.
OLWindow* windowOfScreen()
{
    return OLWindow::of(tryFind<OLClientView>(nullptr));
}

class SupportSessionsTest : public UiTest {
protected:
    void runSupport(std::shared_ptr<OLARClientWindowControllerFactory> arFactory = nullptr)
    {
        support->runningSessionAdded({}, {}, std::move(arFactory), *interactions);
    }

    // Announces the sharing session before giving it the screen. The support session is passed
    // along whether or not it runs itself, so a test that wants a support window must set that up
    // first.
    void runScreenSharing()
    {
        sharing->runningSessionAdded({}, support, *interactions);
        sharing->rsScreenSharingReadyWithViewModel(screenModule);
        settle();
    }

    // Members are initialised in the order of declaration: the screen module and the interactions
    // need the connection, and both sessions need the services, so these lines cannot be
    // rearranged freely.
    const std::shared_ptr<sample::SampleSession> connection = make<sample::SampleSession>();
    const std::shared_ptr<sample::SampleScreenModule> screenModule = make<sample::SampleScreenModule>(connection);
    const std::shared_ptr<Interactions> interactions = Interactions::create(
        {.sessionRecordingConnectorViewModelFactory = connection->sessionRecordingConnectorViewModelFactory()});
    const UISessionServices services = sample::SampleConnections::sampleServices();
    const std::shared_ptr<OLRemoteSupportClientUISession> support = make<OLRemoteSupportClientUISession>(services);
    const std::shared_ptr<OLRemoteSupportScreenSharingClientUISession> sharing =
        make<OLRemoteSupportScreenSharingClientUISession>(services);
};

TEST_F(SupportSessionsTest, ClosingItsWindowEndsAndReleasesEachSampleSession)
{
    const auto samples = make<Samples>(make<sample::SamplePreferencesMediator>());
    // Pairs each opener with whether closing its window brings up a question first.
    const std::pair<void (Samples::*)(const QString&), bool> kinds[] = {
        {&Samples::openSupportSession, false},   {&Samples::openScreenSharingSession, false},
        {&Samples::openScreenOnlySession, true}, {&Samples::openAugmentedRealitySession, true},
        {&Samples::playRecording, false},
    };
    for (const auto& [open, asks] : kinds) {
        // Counted before the session opens, so that the same number after closing shows that
        // nothing the session made is still alive.
        const qsizetype objects = Object::liveObjects().size();
        (*samples.*open)(u"Partner"_s);
        settle();
        EXPECT_EQ(samples->numberOfSessions(), 1);

        // The box helper has to exist before the close that raises the question, and is set up
        // just for the kinds that ask. A session without a screen view is closed through the last
        // of the application's windows.
        std::optional<NextBox> question;
        if (asks)
            question.emplace();
        (windowOfScreen() ? windowOfScreen() : Application::windows().last())->performClose();
        settle();
        EXPECT_EQ(samples->numberOfSessions(), 0);
        EXPECT_FALSE(Application::hasVisibleWindows());
        EXPECT_EQ(Object::liveObjects().size(), objects);
    }
}

TEST_F(SupportSessionsTest, AScreenOnlySessionOpensBesideItsPanel)
{
    const auto samples = make<Samples>(make<sample::SamplePreferencesMediator>());
    samples->openScreenOnlySession(u"Partner"_s);
    settle();
    OLWindow* const screen = windowOfScreen();
    ASSERT_TRUE(screen);

    int others = 0;
    for (const OLWindow* window : Application::windows()) {
        if (window == screen || !window->isVisible())
            continue;
        ++others;
        EXPECT_FALSE(window->frameGeometry().intersects(screen->frameGeometry())) << window->title().toStdString();
    }
    // Without this count the loop above would also pass if it had found no other visible window to
    // compare.
    EXPECT_EQ(others, 1);

    const NextBox question;
    screen->performClose();
    settle();
    EXPECT_FALSE(Application::hasVisibleWindows());
}

TEST_F(SupportSessionsTest, ASharedScreenGoesOnAloneAfterTheSupportSession)
{
    runSupport();
    support->rsReadyWithViewModel(make<sample::SampleSupportWindow>(connection));
    runScreenSharing();
    ASSERT_TRUE(windowOfScreen());
    // The title shows that the screen sits in the support window at this point. After the teardown
    // below, the same module has to report a window of its own.
    EXPECT_EQ(windowOfScreen()->title(), IDS_RS_WINDOW_TITLE());

    support->teardownUISession();
    // A repeated teardown must change nothing: the screen that moved out stays up until its own
    // session ends.
    support->teardownUISession();
    settle();
    ASSERT_TRUE(windowOfScreen());
    EXPECT_EQ(screenModule->state(), State::InOwnWindow);

    sharing->teardownUISession();
    settle();
    EXPECT_EQ(screenModule->state(), State::Idle);
    EXPECT_FALSE(Application::hasVisibleWindows());
}

TEST_F(SupportSessionsTest, ASharedScreenHasNoPlaceWithoutTheSupportWindow)
{
    // The support session is not announced here, so there is no support window to hold the screen.
    // The module stays at InTab and nothing becomes visible, even once the sharing session gets a
    // support view model.
    runScreenSharing();
    sharing->rsReadyWithViewModel(make<sample::SampleSupportWindow>(connection));
    EXPECT_EQ(screenModule->state(), State::InTab);
    EXPECT_FALSE(Application::hasVisibleWindows());
    sharing->teardownUISession();
}

TEST_F(SupportSessionsTest, ASecondScreenEndsTheFirstAndTeardownEndsAQuestion)
{
    runSupport();
    support->rsScreenSharingReadyWithViewModel(screenModule);
    settle();
    EXPECT_EQ(screenModule->state(), State::InOwnWindow);
    // The second module uses the same connection, yet it is another screen, so the first one has
    // to fall back to Idle.
    support->rsScreenSharingReadyWithViewModel(make<sample::SampleScreenModule>(connection));
    settle();
    EXPECT_EQ(screenModule->state(), State::Idle);

    // Arranged before the close, because the question raised by performClose() blocks the test.
    // The teardown then happens while the question is up and must end it along with the window.
    whileBlocked([this] { support->teardownUISession(); });
    windowOfScreen()->performClose();
    settle();
    EXPECT_FALSE(Application::hasVisibleWindows());
}

TEST_F(SupportSessionsTest, ShowsAndClosesWhatTheAugmentedRealityFactoryYields)
{
    struct Factory : OLARClientWindowControllerFactory {
        std::shared_ptr<OLWindowController>
        newARClientWindowControllerWithFtModuleViewModel(std::shared_ptr<OLRSFiletransferModuleViewModel>) override
        {
            return window;
        }
        // Null until the test sets it, so the same factory first yields nothing and later a real
        // controller.
        std::shared_ptr<OLWindowController> window;
    };
    const auto factory = std::make_shared<Factory>();
    // Comes before the session is announced, when it has no factory to ask. The call after
    // runSupport() has a factory that yields null. Neither may show a window.
    support->arReadyWithFtModuleViewModel(nullptr);
    runSupport(factory);
    support->arReadyWithFtModuleViewModel(nullptr);
    EXPECT_FALSE(Application::hasVisibleWindows());

    factory->window = make<OLWindowController>();
    support->arReadyWithFtModuleViewModel(nullptr);
    EXPECT_TRUE(factory->window->isWindowVisible());
    support->teardownUISession();
    EXPECT_FALSE(factory->window->isWindowVisible());
}

TEST_F(SupportSessionsTest, EachRecordingConnectorSavesWithItsOwnExtension)
{
    // With neither a screen nor a camera connector factory there is nothing to build, and the
    // result is null.
    EXPECT_FALSE(Interactions::create({}));

    const auto camera = make<sample::SampleSession>();
    const auto both = Interactions::create({connection->sessionRecordingConnectorViewModelFactory(),
                                            camera->sessionRecordingConnectorViewModelFactory(), u"screen"_s,
                                            u"camera"_s, [] { return true; }});
    support->runningSessionAdded({}, {}, nullptr, *both);
    for (const auto& [session, extension] : {std::pair(connection, u".screen"), std::pair(camera, u".camera")}) {
        const NextBox question;
        // The answer is set before the request, as the result is read straight after it without
        // settling. The chosen path has no extension, so the ending has to come from the session:
        // "first" becomes a path ending in ".screen" for the first connector and ".camera" for the
        // second.
        desktop->answerSavePanel(QUrl::fromLocalFile(u"/recordings/first"_s));
        std::optional<QUrl> saved;
        session->recordingConnector->delegate.lock()->askWhereToSaveRecording(u"first"_s,
                                                                              [&](const auto& url) { saved = url; });
        EXPECT_TRUE(saved && saved->path().endsWith(extension));
    }
}

TEST_F(SupportSessionsTest, APlayerWithNothingToPlayIsStillReady)
{
    const auto player = make<OLSessionPlayerUISession>(
        services, std::make_shared<OLSessionPlayerClientWindowContentAbstractFactoryImpl>());
    testing::MockFunction<void()> ready;
    // Expects exactly one call, and has to be set before the player runs. A teardown ahead of the
    // start and an empty view model must not keep the caller from hearing that the player is
    // ready.
    EXPECT_CALL(ready, Call());
    player->teardownUISession();
    player->runningSessionAdded({}, ready.AsStdFunction());
    EXPECT_FALSE(Application::hasVisibleWindows());
}

} // namespace
} // namespace ol::test
