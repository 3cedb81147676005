/*
 * Tests the main windows of Keeper, Promptaid and Meetgate against sample view models, above all
 * when an answer is slow, fails or comes after its window has gone. Some view models here hold
 * back what a sample would answer: one keeps the completion for the test to call, one only records
 * the names it is sent, and one queues failures in a list that outlives it. The tests of late
 * errors open and close their windows themselves. They show that a failure in Keeper or Promptaid
 * is told as long as the application runs, but a failed join in Meetgate only while its window is
 * there.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "foundation/CommonTexts.h"
#include "sample_host/main_window_pages/meeting/SampleMeetingPage.h"
#include "sample_host/shell/main_windows/SampleModuleViewModels.h"
#include "shell/main_windows/ModuleWindowTexts.h"
#include "shell/main_windows/OLMainWindowKeeperController.h"
#include "shell/main_windows/OLMainWindowMGController.h"
#include "shell/main_windows/OLMainWindowPromptaidController.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

#include <QPlainTextEdit>

namespace ol::test {
namespace {

using namespace L10nGlobal;

// Keeps the completion instead of answering, so that a test can look at the window while it waits
// and then choose success or failure.
struct SlowRequestHelp : sample::SampleRequestHelpViewModel {
    void initializeSupportSessionWithCompletionHandler(Completion<OLInitializeSupportSessionError> completion) override
    {
        answer = std::move(completion);
    }

    Completion<OLInitializeSupportSessionError> answer;
};

class KeeperWindowTest : public UiTest {
protected:
    std::shared_ptr<OLWindowController> newController() const
    {
        // Each call makes another controller on the same view model, so what one window has saved
        // there is met by the next.
        return OLMainWindowKeeperControllerFactory(viewModel, host->preferencesMediator).newWindowController();
    }

    const std::shared_ptr<sample::SampleHost> host = make<sample::SampleHost>();
    const std::shared_ptr<sample::SampleKeeperViewModel> viewModel = make<sample::SampleKeeperViewModel>(*host);
};

TEST_F(KeeperWindowTest, OffersTheHostInformationUntilItIsDismissedForGood)
{
    // The host information comes first, and the main window stays hidden behind it. The clicks
    // below name no window, as the test has no pointer to the one that shows.
    EXPECT_FALSE(stage.keep(newController())->isWindowVisible());
    click(nullptr, IDS_HOSTINFO_DO_NOT_SHOW_AGAIN);
    // Ticking the box saves nothing yet; only OK writes the choice. The second controller then
    // finds `false` and shows no window at all.
    EXPECT_FALSE(viewModel->hostInfoState->savedShowInfoWindow.has_value());
    click(nullptr, IDS_OK);
    EXPECT_EQ(viewModel->hostInfoState->savedShowInfoWindow, false);

    stage.keep(newController());
    EXPECT_FALSE(Application::hasVisibleWindows());
}

TEST_F(KeeperWindowTest, AsksForHelpOnceTheSessionIsInitialised)
{
    const auto help = make<SlowRequestHelp>();
    // While this is false, a click has to initialise the session first, and the sheet waits for
    // the answer.
    help->sessionInitialized.set(false);
    viewModel->requestHelpViewModel.set(help);
    const auto controller = newController();
    stage.show(controller);
    OLWindow* window = controller->window();

    click(window, IDS_KEEPER_REQUEST_HELP);
    EXPECT_FALSE(findButton(window, IDS_KEEPER_REQUEST_HELP)->isEnabled());
    NextBox failure;
    // Taking the completion out leaves `answer` empty, so each answer is given once and the last
    // check can tell that no new request was made.
    help->answer.take()(tl::unexpected(OLInitializeSupportSessionError::Failed));
    EXPECT_EQ(failure.message, IDS_CHO_LIMITED_LOGIN_FAILED());
    EXPECT_FALSE(window->attachedSheet());

    click(window, IDS_KEEPER_REQUEST_HELP);
    // Success opens the sheet but does not set `sessionInitialized`. The test does that by hand
    // below, after which a click opens the sheet at once and asks for nothing.
    help->answer.take()({});
    ASSERT_TRUE(window->attachedSheet());
    EXPECT_TRUE(help->isRequestingHelp.get());
    pressKey(window->attachedSheet(), Qt::Key_Escape);
    EXPECT_FALSE(help->isRequestingHelp.get());

    help->sessionInitialized.set(true);
    click(window, IDS_KEEPER_REQUEST_HELP);
    EXPECT_FALSE(help->answer);
    EXPECT_TRUE(window->attachedSheet());
}

TEST_F(KeeperWindowTest, ShowsWhatTheHostOffersAndInstallsAnUpdate)
{
    const auto controller = newController();
    stage.show(controller);
    OLWindow* window = controller->window();
    EXPECT_FALSE(shows(window, IDS_KEEPER_UPDATE));

    viewModel->passwordFieldHidden.set(true);
    viewModel->showsRequestHelpView.set(false);
    viewModel->updateViewModel->updateAvailable.set(true);
    // The three changes above are let through to the window before it is read.
    settle();
    EXPECT_FALSE(shows(window, host->rcViewModel->orvalinkPassword.get()));
    EXPECT_FALSE(shows(window, IDS_PASSWORD));
    EXPECT_FALSE(shows(window, IDS_KEEPER_REQUEST_HELP));

    click(window, IDS_KEEPER_UPDATE);
    // The question is a sheet on this window. Its default button installs the update, and the
    // offer then goes away.
    EXPECT_EQ(shownBox().sheetParent, window);
    shownBox().pressDefault();
    EXPECT_FALSE(shows(window, IDS_KEEPER_UPDATE));
}

/// Records what it is sent, and reports nothing back by itself.
struct SilentPromptaid : sample::SamplePromptaidViewModel {
    using SamplePromptaidViewModel::SamplePromptaidViewModel;

    void readyToConnect() override {}
    void updateSessionName(const QString& name) override { sent.append(name); }
    // Recorded apart from the call without a description: "A" means that only the name was sent,
    // and "A: none" that a description was called for but was missing.
    void updateSessionName(const QString& name, const std::optional<QString>& description) override
    {
        sent.append(name + u": "_s + description.value_or(u"none"_s));
    }

    QStringList sent;
};

class PromptaidWindowTest : public UiTest {
protected:
    PromptaidWindowTest() { stage.show(controller); }

    const std::shared_ptr<sample::SampleHost> host = make<sample::SampleHost>();
    const std::shared_ptr<SilentPromptaid> viewModel = make<SilentPromptaid>(*host);
    const std::shared_ptr<OLWindowController> controller =
        OLMainWindowPromptaidControllerFactory(viewModel->factory(), host->preferencesMediator).newWindowController();
    OLWindow* const window = controller->window();
};

TEST_F(PromptaidWindowTest, TellsItsOwnNamesFromTheHosts)
{
    // Typing sends "A" and then "Al". When the host reports "A" late, that is only an echo of the
    // first letter and must not undo what has been typed since.
    QLineEdit* name = findField(window, IDS_MODULE_YOUR_NAME);
    typeInto(name, u"Al"_s);
    viewModel->sessionName.set(u"A"_s);
    EXPECT_EQ(name->text(), u"Al"_s);
    viewModel->sessionName.set(u"Al"_s);
    EXPECT_EQ(std::exchange(viewModel->sent, {}), (QStringList{u"A"_s, u"Al"_s}));

    // "Bea" was never sent from here, so the field takes it over. The name goes back to the host
    // once, and the repeated report adds nothing.
    for (int report = 0; report < 2; ++report)
        viewModel->sessionName.set(u"Bea"_s);
    EXPECT_EQ(name->text(), u"Bea"_s);
    EXPECT_EQ(viewModel->sent, QStringList{u"Bea"_s});
}

TEST_F(PromptaidWindowTest, SendsTheDescriptionOnlyWithTheRequestAndWhereItIsShown)
{
    auto& customization = *viewModel->customizationProperties;
    typeInto(findField(window, IDS_MODULE_YOUR_NAME), u"A"_s);
    // The first click finds no description and sends "A: none". Typing one sends nothing until the
    // second click, which gives "A: No sound". The last two clicks, with the description hidden
    // and then with `isPromptaid` off, add a single plain "A" between them.
    click(window, IDS_PROMPTAID_UPDATE_INFO);
    typeInto(find<QPlainTextEdit>(window), u"No sound"_s);
    click(window, IDS_PROMPTAID_UPDATE_INFO);
    viewModel->sessionDescription.set(u"No picture"_s);
    EXPECT_EQ(find<QPlainTextEdit>(window)->toPlainText(), u"No picture"_s);

    customization.isPromptaidDescriptionShown.set(false);
    settle();
    click(window, IDS_PROMPTAID_UPDATE_INFO);
    customization.isPromptaid.set(false);
    click(window, IDS_PROMPTAID_UPDATE_INFO);
    EXPECT_EQ(viewModel->sent, (QStringList{u"A"_s, u"A: none"_s, u"A: No sound"_s, u"A"_s}));
}

TEST_F(PromptaidWindowTest, EveryErrorCanOnlyBeLeftByQuitting)
{
    using enum OLMainWindowPromptaidCaseError;
    const auto delegate = viewModel->delegate.lock();
    // Neither of these can be recovered from, so the call only returns false. `Expired` below
    // returns true and asks for a new session.
    EXPECT_FALSE(delegate->recoverFromError(Invalid));
    EXPECT_FALSE(delegate->recoverFromError(Other));

    // Being offline makes the requests in the first two cases fail.
    host->statusViewModel->connectivity.set(sample::Connectivity::Offline);
    // Each cause is paired with the text its alert must show. `Other` has no advice to give, so
    // its text is empty.
    const std::pair<std::function<void()>, QString> failures[]{
        {[&] { delegate->canInitializeSession(); }, IDS_CHO_LIMITED_LOGIN_FAILED},
        {[&] { EXPECT_TRUE(delegate->recoverFromError(Expired)); }, IDS_PROMPTAID_INVALID_ASK_SUPPORTER},
        {[&] { delegate->handleError(Invalid); }, IDS_PROMPTAID_INVALID_ASK_SUPPORTER},
        {[&] { delegate->handleError(Other); }, QString()},
    };
    for (const auto& [cause, suggestion] : failures) {
        NextBox alert;
        cause();
        settle();
        EXPECT_EQ(alert.message, suggestion);
        EXPECT_EQ(alert.buttons, QStringList{IDS_EXIT()});
        // The count is set back to zero here, so each round sees only its own quit.
        EXPECT_EQ(std::exchange(terminations, 0), 1);
    }
}

/// The module windows present their failures through the application, so that one which comes after the window has
/// closed is still told: the application may run on without it.
class ModuleWindowLateErrorTest : public UiTest {
protected:
    const std::shared_ptr<sample::SampleHost> host = make<sample::SampleHost>();
    const std::shared_ptr<sample::SampleKeeperViewModel> keeper = make<sample::SampleKeeperViewModel>(*host);
    const std::shared_ptr<SilentPromptaid> promptaid = make<SilentPromptaid>(*host);
};

TEST_F(ModuleWindowLateErrorTest, AFailureShowsWhileTheApplicationRunsAlsoOnceItsWindowHasClosed)
{
    host->statusViewModel->connectivity.set(sample::Connectivity::Offline);
    const auto newKeeper = [&] {
        return OLMainWindowKeeperControllerFactory(keeper, host->preferencesMediator).newWindowController();
    };
    const auto newPromptaid = [&] {
        return OLMainWindowPromptaidControllerFactory(promptaid->factory(), host->preferencesMediator)
            .newWindowController();
    };
    // Locked when it is called and not when the cases are set up, because the window that acts as
    // delegate is made only later.
    const auto promptaidDelegate = [&] { return promptaid->delegate.lock(); };
    const struct {
        const char* command;
        std::function<std::shared_ptr<OLWindowController>()> newController;
        std::function<void(OLWindowController&)> ask;
    } cases[]{
        {"Keeper's request for help", newKeeper,
         [](OLWindowController& controller) { click(controller.window(), IDS_KEEPER_REQUEST_HELP); }},
        {"Promptaid's start of the session", newPromptaid, [&](auto&) { promptaidDelegate()->canInitializeSession(); }},
        {"Promptaid's request for a new session", newPromptaid,
         [&](auto&) { promptaidDelegate()->recoverFromError(OLMainWindowPromptaidCaseError::Expired); }},
    };
    for (const auto& [command, newController, ask] : cases) {
        SCOPED_TRACE(command);
        std::shared_ptr<OLWindowController> controller;
        expectLateError(
            LateError::ShowsWhileTheApplicationRuns,
            [&] {
                // The window is made only if there is none, so this step can run again, both
                // before and after the step that closes it.
                if (!controller) {
                    controller = newController();
                    controller->showWindow();
                }
                ask(*controller);
            },
            [&] {
                controller->close();
                // Letting go after closing leaves the test with no hold on the controller when the
                // failure arrives.
                controller.reset();
            },
            IDS_ERROR);
    }
}

/// Keeps what it is asked to do, as a host's requests do, to fail it whenever the test likes: also once the view model
/// has gone.
struct PendingPromptaid : SilentPromptaid {
    using Failures = std::vector<std::function<void()>>;

    // The list is shared with the test, which can still run the failures when this view model no
    // longer exists.
    PendingPromptaid(const sample::SampleHost& host, std::shared_ptr<Failures> pending)
        : SilentPromptaid(host)
        , pending(std::move(pending))
    {
    }

    void initializeSupportSession(Completion<OLMainWindowPromptaidError> completion) override
    {
        // Captures a copy of the completion and not `this`; otherwise running it later would reach
        // into a destroyed view model.
        pending->push_back([completion] { completion(tl::unexpected(OLMainWindowPromptaidError::LoginFailed)); });
    }

    bool tryRequestNewSessionId(Completion<OLMainWindowPromptaidTryRequestNewSessionIdError> completion) override
    {
        pending->push_back(
            [completion] { completion(tl::unexpected(OLMainWindowPromptaidTryRequestNewSessionIdError::Refused)); });
        // Says that the request has been taken on, while its refusal waits in the list.
        return true;
    }

    const std::shared_ptr<Failures> pending;
};

TEST_F(ModuleWindowLateErrorTest, APromptaidFailureAfterItsViewModelHasGoneShowsWhileTheApplicationRunsAndQuits)
{
    const auto pending = std::make_shared<PendingPromptaid::Failures>();
    // The view model, the controller and the locked delegate are all locals, so the test lets go
    // of them on return. What remains is the two queued failures, first the login's and then the
    // new session's.
    const auto askAndGo = [&] {
        const auto viewModel = make<PendingPromptaid>(*host, pending);
        const auto controller = OLMainWindowPromptaidControllerFactory(viewModel->factory(), host->preferencesMediator)
                                    .newWindowController();
        const auto window = viewModel->delegate.lock();
        window->canInitializeSession();
        EXPECT_TRUE(window->recoverFromError(OLMainWindowPromptaidCaseError::Expired));
    };
    const auto failAll = [&] {
        // The list is emptied before the failures run, so one that queued another would not change
        // the list being walked.
        for (const auto& fail : std::exchange(*pending, {}))
            fail();
    };

    askAndGo();
    ASSERT_EQ(pending->size(), 2U);
    {
        // The boxes catch in the order they are declared, which has to match the order in which
        // the failures were queued.
        NextBox refusedLogin;
        NextBox refusedSession;
        failAll();
        for (const ShownBox* box : {&refusedLogin, &refusedSession}) {
            EXPECT_EQ(box->title, IDS_ERROR());
            EXPECT_EQ(box->buttons, QStringList{IDS_EXIT()});
        }
        EXPECT_EQ(refusedLogin.message, IDS_CHO_LIMITED_LOGIN_FAILED());
        EXPECT_EQ(refusedSession.message, IDS_PROMPTAID_INVALID_ASK_SUPPORTER());
    }
    // Exit quits through the application, since the view model that would have is gone.
    EXPECT_EQ(std::exchange(terminations, 0), 2);

    askAndGo();
    // Making this and letting it go at once puts the application in the state after teardown. From
    // here the same two failures must show nothing.
    std::optional<Application::UserInterfaceUp> up;
    up.emplace();
    up.reset();
    // Has to be there before the failures run, and stays until the end of the test, so that the
    // settle is watched too.
    const NoBox none("after the host had torn its user interface down");
    failAll();
    settle();
}

TEST_F(ModuleWindowLateErrorTest, AFailedJoinShowsOnlyWhileTheMeetgateWindowIsThere)
{
    const auto meetgate = make<sample::SampleMeetgateViewModel>(*host, make<sample::SampleMeetingService>());
    std::shared_ptr<OLWindowController> controller;
    expectLateError(
        LateError::ShowsOnlyWhileItsAskerIsThere,
        [&] {
            if (!controller) {
                controller = OLMainWindowMGControllerFactory(meetgate, host->preferencesMediator).newWindowController();
                controller->showWindow();
            }
            // The number is typed anew each time, since the window may be a fresh one with an
            // empty field.
            typeInto(findField(controller->window(), IDS_MG_MEETING_ID), u"12"_s);
            click(controller->window(), IDS_JOIN);
        },
        [&] {
            controller->close();
            controller.reset();
        },
        IDS_ERROR);
}

} // namespace
} // namespace ol::test
