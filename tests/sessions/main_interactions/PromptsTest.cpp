/*
 * Checks the prompts that ask for credentials: the sign-in sheet on a window and the dialog for a
 * proxy's user name and password. Each test sends a request through a mediator or a view model's
 * delegate, works the controls like a user and compares the collected answers. The common rule is
 * that a request is answered exactly once, also when it is refused, cancelled or ended by
 * teardown. Whether the main window exists, is loaded or is visible decides where a prompt appears
 * or whether it is refused.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "dialogs/network_settings/NetworkSettingsTexts.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/sessions/outside_events/SampleMainInteractions.h"
#include "sessions/main_interactions/MainInteractionTexts.h"
#include "sessions/main_interactions/OLProxyAuthenticationUserInteractions.h"
#include "shell_services/OLLoginMediator.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

namespace ol::test {
namespace {

using namespace L10nGlobal;

class SignInPromptTest : public UiTest {
protected:
    // Without a window the request goes to the active main window. The answer may come at once or
    // much later, so it is appended to a list whose order is the order of answering, not of
    // asking.
    void logIn(OLWindow* window = nullptr)
    {
        host.loginMediator->logInWithReason(u"To see your computers"_s, window,
                                            [this](bool signedIn) { answers.append(signedIn); });
        settle();
    }

    // The state is reached some time after the start, hence the wait. A failed ASSERT leaves this
    // helper but not the test that called it.
    void beginSingleSignOn()
    {
        host.login->accountName.set(sample::LoginAddress::singleSignOn);
        host.login->startTwoStepLogin();
        ASSERT_TRUE(waitUntil([&] { return host.login->loginWindowState() == BuddyWindowState::SingleSignOn; }));
    }

    // Asking for the window loads it if it isn't loaded yet, so a call to this can change what is
    // being tested.
    OLWindow* sheet() const { return main->window()->attachedSheet(); }

    // Declared before the host and so destroyed after it, which keeps the list valid for answers
    // given while the host is being taken down.
    QList<bool> answers;
    sample::SampleMainInteractions host{nullptr};
    const std::shared_ptr<OLWindowController> main = make<OLWindowController>();
};

TEST_F(SignInPromptTest, AWindowGetsOneSheetWhichAnswersWhetherTheUserSignedIn)
{
    host.activate(main);
    logIn();
    // A controller whose window isn't loaded can't carry a sheet, so the request is refused at
    // once and the window stays unloaded.
    EXPECT_EQ(answers, QList{false});
    EXPECT_FALSE(main->isWindowLoaded());

    // Loading is enough: the request that follows shows the window itself before attaching the
    // sheet.
    main->window();
    logIn();
    EXPECT_TRUE(main->isWindowVisible());
    EXPECT_TRUE(shows(sheet(), u"To see your computers"_s));
    logIn();
    // The new false belongs to the third request, refused because the sheet of the second is open.
    // The second gets its own false when Not now is clicked, and the fourth ends with true.
    EXPECT_EQ(answers, (QList{false, false}));
    click(sheet(), IDS_BUDDY_SIGNIN_NOT_NOW);
    EXPECT_FALSE(sheet());

    logIn();
    typeInto(findField(sheet(), IDS_EMAIL), sample::LoginAddress::plain);
    typeInto(findField(sheet(), IDS_PASSWORD), u"long enough"_s);
    click(sheet(), IDS_BUDDY_SIGNIN);
    ASSERT_TRUE(waitUntil([&] { return !sheet(); }));
    EXPECT_EQ(answers, (QList{false, false, false, true}));
}

TEST_F(SignInPromptTest, TeardownEndsTheSheetOfEveryWindowOnce)
{
    const auto other = make<OLWindowController>();
    main->showWindow();
    host.activate(main);
    logIn();
    logIn(other->window());
    EXPECT_TRUE(answers.isEmpty());

    host.interactions.teardown();
    // The second teardown finds nothing open and must not answer again, so two requests leave two
    // answers.
    host.interactions.teardown();
    EXPECT_FALSE(sheet());
    EXPECT_FALSE(other->window()->attachedSheet());
    EXPECT_EQ(answers, (QList{false, false}));
}

TEST_F(SignInPromptTest, ASingleSignOnShowsTheSheetAsSoonAsThereIsAMainWindow)
{
    beginSingleSignOn();
    host.activate(main);
    settle();
    EXPECT_FALSE(main->isWindowLoaded());

    // This check loads the window, which is what the waiting sign-in needs. The sheet isn't there
    // yet on return and follows once things have settled.
    EXPECT_FALSE(sheet());
    settle();
    EXPECT_TRUE(sheet());
}

TEST_F(SignInPromptTest, NoOtherStateShowsTheSheet)
{
    main->showWindow();
    host.activate(main);
    for (const int state : {1, 2, 3, 4, 6, 7, 1})
        host.login->loginWindowState.set(static_cast<BuddyWindowState>(state));
    EXPECT_FALSE(sheet());
    // Reaching the single sign-on state in the same set-up does bring the sheet, so its absence
    // before was due to the states and not to the window.
    beginSingleSignOn();
    EXPECT_TRUE(sheet());
}

TEST_F(SignInPromptTest, CreatingAnAccountOpensThePageAlsoWhileTheSheetIsOpen)
{
    main->showWindow();
    host.activate(main);
    host.loginMediator->createAccount();
    // The page opens once for each call, but one click on Not now leaves no sheet, so the second
    // call didn't queue another.
    host.loginMediator->createAccount();
    EXPECT_EQ(desktop->openedURLs, QList<QUrl>(2, Addresses::current().registrationPage()));
    click(sheet(), IDS_BUDDY_SIGNIN_NOT_NOW);
    EXPECT_FALSE(sheet());
}

class ProxyPromptTest : public UiTest {
protected:
    // Sends the same stored name and password each time, so a test can tell typed values from
    // returned ones.
    void prompt(const QString& description = {})
    {
        viewModel->delegate.lock()->showProxyAuthenticationWithUsername(
            u"mara"_s, u"stored secret"_s, u"10.0.0.1:3128"_s, description,
            [this](const OLProxyAuthenticationResponse& response) { responses.append(response); });
        settle();
    }

    QList<OLProxyAuthenticationResponse> responses;
    // Not const, because a test releases it to see a prompt without a main window. The interaction
    // doesn't keep the controller alive.
    std::shared_ptr<OLWindowController> main = make<OLWindowController>();
    const std::shared_ptr<OLProxyAuthenticationViewModel> viewModel = make<OLProxyAuthenticationViewModel>();
    const std::shared_ptr<OLUserInteractions> interaction = OLProxyAuthenticationUserInteractionsFactory({[this] {
                                                                return viewModel;
                                                            }}).newUserInteractionWithMainWindowController(main);
};

TEST_F(ProxyPromptTest, RespondsWithWhatStandsInTheSheet)
{
    main->showWindow();
    prompt(u"<i>Staff</i>"_s);
    OLWindow* sheet = main->window()->attachedSheet();
    ASSERT_TRUE(sheet);
    // The description contains tags, and the text is expected to show them as they were sent.
    EXPECT_TRUE(shows(sheet, IDS_PROXY_AUTH_DESCRIPTION_MESSAGE(u"<i>Staff</i>"_s)));
    typeInto(findField(sheet, IDS_PROXY_SETTINGS_USER_NAME), u"tomas"_s);
    click(sheet, IDS_PROXY_AUTH_SAVE_CREDENTIALS);
    QLineEdit* password = findField(sheet, IDS_PASSWORD);
    typeInto(password, u"typed"_s);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    pressKey(password, Qt::Key_Return);

    prompt();
    sheet = main->window()->attachedSheet();
    EXPECT_TRUE(visibleTexts(sheet).contains(IDS_PROXY_AUTH_DESCRIPTION_TEMPLATE(u"10.0.0.1:3128"_s)));
    // The stored password isn't put into the field, although it was part of the request.
    EXPECT_TRUE(findField(sheet, IDS_PASSWORD)->text().isEmpty());
    pressKey(sheet, Qt::Key_Escape);

    ASSERT_EQ(responses.size(), 2);
    const auto values = [](const OLProxyAuthenticationResponse& response) {
        return std::tuple(response.confirmed, response.username, response.password, response.saveCredentials);
    };
    EXPECT_EQ(values(responses[0]), std::tuple(true, u"tomas"_s, u"typed"_s, true));
    // Cancelling hands back the name and password of the request, and the tick set in the first
    // sheet hasn't carried over.
    EXPECT_EQ(values(responses[1]), std::tuple(false, u"mara"_s, u"stored secret"_s, false));
}

TEST_F(ProxyPromptTest, IsSeenWhileTheMainWindowIsHiddenAndRefusedWithoutOne)
{
    prompt(u"A very long greeting. "_s.repeated(500));
    EXPECT_FALSE(main->isWindowVisible());
    // The greeting has 11,000 characters, yet the dialog has to stay below a height of 500 so that
    // its buttons can be reached.
    EXPECT_LT(findButton(nullptr, IDS_OK)->window()->height(), 500);
    click(nullptr, IDS_OK);
    main.reset();
    prompt();

    ASSERT_EQ(responses.size(), 2);
    EXPECT_TRUE(responses[0].confirmed);
    EXPECT_FALSE(responses[1].confirmed);
    // A refusal for want of a main window returns no password, unlike a cancelled dialog, which
    // returns the stored one.
    EXPECT_TRUE(responses[1].password.isEmpty());
}

TEST_F(ProxyPromptTest, TeardownEndsEveryDialog)
{
    // The first prompt opens while the main window is hidden and the other two while it is
    // visible, so teardown has to end both forms, including one that may be waiting.
    prompt();
    main->showWindow();
    prompt();
    prompt();
    interaction->teardownUserInteraction();
    interaction->teardownUserInteraction();

    EXPECT_FALSE(shows(nullptr, IDS_PROXY_AUTH_TITLE));
    EXPECT_EQ(responses.size(), 3);
    EXPECT_TRUE(std::ranges::none_of(responses, &OLProxyAuthenticationResponse::confirmed));
}

} // namespace
} // namespace ol::test
