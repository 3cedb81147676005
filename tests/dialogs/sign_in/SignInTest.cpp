#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controllers/OLViewController.h"
#include "dialogs/sign_in/OLAccountLoginViewController.h"
#include "dialogs/sign_in/OLSSODialogViewController.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

using namespace testing;
using namespace std::chrono_literals;

namespace ol::test {
namespace {

using State = BuddyWindowState;
using Outcome = WebLoadResult::Outcome;
namespace Address = sample::LoginAddress;

/// Notes the requests that would go to a server, with what was sent.
struct WatchedLogin : sample::SampleAccountLoginViewModel {
    using Sample = SampleAccountLoginViewModel;

    void loginWithUglyWorkaroundFor2LoginDialogs(bool fromDialog) override
    {
        requests.append(u"login "_s + password().value_or(u"(none)"_s));
        Sample::loginWithUglyWorkaroundFor2LoginDialogs(fromDialog);
    }
    void startTwoStepLogin() override
    {
        requests.append(u"start"_s);
        Sample::startTwoStepLogin();
    }
    void respondToTFAChallengeWithSecurityCode(qint32 code) override
    {
        requests.append(u"code %1"_s.arg(code));
        Sample::respondToTFAChallengeWithSecurityCode(code);
    }

    QStringList requests;
};

class SignInTest : public UiTest {
protected:
    void open(const std::optional<QString>& reason = {})
    {
        OLAccountLoginViewControllerFactoryImpl factory(login, sample::consoleLauncherViewModelFactory());
        const auto dialog =
            stage.make<OLViewContainerWindowController>(factory.newAccountLoginViewControllerWithLoginReason(reason));
        window = dialog->window();
        stage.show(new QWidget)->window()->olBeginSheet(dialog, [this](DialogResult end) { result = end; });
        settle();
    }

    void enter(State state)
    {
        login->loginWindowState.set(state);
        settle();
    }

    void signInAs(const QString& address, const QString& password = u"correct horse"_s)
    {
        typeInto(emailField(), address);
        typeInto(passwordField(), password);
        click(window, u"Sign in"_s);
    }

    State state() const { return login->loginWindowState(); }
    QLineEdit* emailField() const { return findField(window, u"E-mail"_s); }
    QLineEdit* passwordField() const { return findField(window, u"Password"_s); }
    QLineEdit* codeField() const { return findField(window, u"Security code"_s); }

    const std::shared_ptr<WatchedLogin> login = make<WatchedLogin>();
    OLWindow* window = nullptr;
    std::optional<DialogResult> result;
};

TEST_F(SignInTest, EachStateShowsItsControlsAndHeadline)
{
    open(u"<b>Because</b>"_s);
    const QStringList all{"E-mail",
                          "Password",
                          "Security code",
                          "Forgot password?",
                          "Stay signed in",
                          "Use a password instead",
                          "Use single sign-on",
                          "Create account",
                          "Lost your device?",
                          "Continue",
                          "Not now",
                          "Cancel",
                          "<b>Because</b>"};
    const QStringList withPassword{"E-mail",         "Password", "Forgot password?", "Stay signed in",
                                   "Create account", "Not now",  "<b>Because</b>"};
    const std::pair<State, QStringList> cases[] = {
        {State::Login, withPassword + QStringList{"Use single sign-on"}},
        {State::TwoStepEmail,
         {"E-mail", "Use a password instead", "Create account", "Continue", "Not now", "<b>Because</b>"}},
        {State::TwoStepPassword, withPassword},
        {State::LoggingIn, withPassword},
        {State::TwoFactor, {"Security code", "Lost your device?", "Cancel"}},
    };
    for (const auto& [state, expected] : cases) {
        enter(state);
        QStringList shown = visibleTexts(window);
        shown.removeIf([&all](const QString& text) { return !all.contains(text); });
        EXPECT_THAT(shown, UnorderedElementsAreArray(expected)) << int(state);
        EXPECT_EQ(findField(window)->isEnabled(), state != State::LoggingIn);
        EXPECT_EQ(window->defaultButton()->isEnabled(), state != State::LoggingIn);
    }
}

TEST_F(SignInTest, SignsInWithAPasswordAndEndsWithOK)
{
    open();
    click(window, u"Stay signed in"_s);
    EXPECT_FALSE(login->keepSignedIn());

    typeInto(passwordField(), u"correct horse"_s);
    pressKey(window, Qt::Key_Return);

    EXPECT_THAT(login->requests, ElementsAre(u"login correct horse"_s));
    EXPECT_EQ(result, DialogResult::OK);
    EXPECT_THAT(log.filter(u"correct horse"_s), IsEmpty());
}

TEST_F(SignInTest, OpenedWhileSignedInItEndsAtOnce)
{
    login->signIn();
    open();
    EXPECT_EQ(result, DialogResult::OK);
}

TEST_F(SignInTest, ReturnInTheAddressActsOnceAndLeadsToThePassword)
{
    open();
    for (const State first : {State::Login, State::TwoStepEmail}) {
        enter(first);
        login->requests.clear();
        typeInto(emailField(), Address::plain);
        pressKey(window, Qt::Key_Return);
        EXPECT_THAT(login->requests, ElementsAre(u"start"_s));
        EXPECT_EQ(window->focusWidget(), passwordField());
    }
    typeInto(passwordField(), u"correct horse"_s);
    pressKey(window, Qt::Key_Return);
    EXPECT_EQ(result, DialogResult::OK);
}

TEST_F(SignInTest, TheFirstKeystrokeInTheAddressDropsThePasswordForGood)
{
    open();
    enter(State::TwoStepPassword);
    typeInto(passwordField(), u"correct horse"_s);
    focus(emailField());
    EXPECT_EQ(passwordField()->text(), u"correct horse");

    emailField()->end(false);
    pressKey(window, Qt::Key_X);
    EXPECT_EQ(state(), State::Login);
    EXPECT_EQ(login->password(), u""_s);
    EXPECT_EQ(login->accountName(), Address::plain + u'x');
    EXPECT_EQ(window->focusWidget(), emailField());

    focus(passwordField());
    pressKey(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(passwordField()->text(), u"");
}

TEST_F(SignInTest, AnErrorOffersItsRecoveryKeepsTheAddressAndClearsThePassword)
{
    open();
    const struct {
        QString address;
        QString password;
        QString title;
        QStringList buttons;
        QString openedPath;
    } cases[] = {
        {Address::plain, "oops", L10nGlobal::IDS_BUDDY_ERROR_TITLE, {"OK"}, {}},
        {Address::untrustedDevice,
         "correct horse",
         L10nGlobal::IDS_ACCOUNT_MESSAGEBOX_TITLE,
         {"About trusted devices", "Close"},
         "/help/trusted-devices"},
        {Address::notActivated,
         "correct horse",
         L10nGlobal::IDS_BUDDY_ERROR_TITLE,
         {"Send a new activation e-mail", "Close"},
         "/activate"},
    };
    for (const auto& error : cases) {
        for (const QString& button : error.buttons) {
            desktop->openedURLs.clear();
            const NextBox alert(button);
            signInAs(error.address, error.password);

            EXPECT_EQ(alert.title, error.title);
            EXPECT_EQ(alert.buttons, error.buttons);
            EXPECT_EQ(desktop->openedURLs.value(0).path(), button == u"Close" ? QString() : error.openedPath);
            EXPECT_EQ(emailField()->text(), error.address);
            EXPECT_EQ(passwordField()->text(), u"");
        }
    }

    const NextBox alert;
    login->delegate.lock()->handleAccountLoginError(OLAccountLoginError{17}, u"<i>Down</i> & out"_s);
    EXPECT_EQ(alert.message, u"<i>Down</i> & out");
}

TEST_F(SignInTest, OnlyDigitsAreSentAsACode)
{
    open();
    signInAs(Address::twoFactor);
    EXPECT_EQ(window->focusWidget(), codeField());

    login->requests.clear();
    for (const QString& typed : {u"12a456"_s, u"-12345"_s, u"99999999999"_s}) {
        typeInto(codeField(), typed);
        pressKey(window, Qt::Key_Return);
        EXPECT_EQ(codeField()->text(), typed);
        EXPECT_TRUE(shows(window, L10nGlobal::IDS_BUDDY_LOGIN_TFA_NOT_A_CODE));
    }
    typeInto(codeField(), u"012 345"_s);
    pressKey(window, Qt::Key_Return);
    EXPECT_THAT(login->requests, ElementsAre(u"code 12345"_s));
    EXPECT_EQ(result, DialogResult::OK);
}

TEST_F(SignInTest, AChallengeEndsByCancelOrAfterFiveMinutesAndLeavesTheDialogOpen)
{
    open();
    enter(State::TwoFactor);
    desktop->advance(200s);
    enter(State::TwoFactor);
    desktop->advance(299s);
    EXPECT_EQ(state(), State::TwoFactor);
    desktop->advance(1s);
    EXPECT_EQ(state(), State::Login);

    enter(State::TwoFactor);
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(state(), State::Login);
    EXPECT_EQ(result, std::nullopt);

    click(window, u"Not now"_s);
    EXPECT_EQ(result, DialogResult::Cancel);
}

TEST_F(SignInTest, LinksOpenTheirPages)
{
    open();
    click(window, u"Create account"_s);
    click(window, u"Forgot password?"_s);
    enter(State::TwoFactor);
    click(window, u"Lost your device?"_s);

    EXPECT_THAT(desktop->openedURLs, ElementsAre(QUrl(u"https://account.example.com/register?lang=en"_s),
                                                 QUrl(u"https://console.example.com/forgot-password"_s),
                                                 QUrl(u"https://console.example.com/two-factor-recovery"_s)));
}

class SingleSignOnTest : public SignInTest {
protected:
    SingleSignOnTest()
    {
        open();
        click(window, u"Use single sign-on"_s);
        click(window, u"Continue"_s);
    }

    StandInWebView* page() const { return StandInWebView::in(window); }
};

TEST_F(SingleSignOnTest, ThePageLoadsAfreshEachTimeAndGoesWithItsState)
{
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->request.content.url, login->ssoBrowserViewModel->ssoLoginUrl());
    EXPECT_FALSE(page()->request.hasBridge);

    enter(State::SingleSignOn);
    EXPECT_EQ(webEngine->pagesMade, 2);
    page()->finishLoading(404);
    desktop->advance(60s);
    settle();
    EXPECT_EQ(state(), State::SingleSignOn);
    EXPECT_THAT(shownBoxes(), IsEmpty());

    click(window, u"Cancel"_s);
    EXPECT_EQ(state(), State::TwoStepEmail);
    EXPECT_FALSE(webEngine->lastPage);
}

TEST_F(SingleSignOnTest, TheDialogEndsWhenTheProviderHasAccepted)
{
    QNetworkAccessManager browser;
    browser.setProxy(QNetworkProxy::NoProxy);
    browser.get(QNetworkRequest(page()->request.content.url.resolved(QUrl(u"accept?"_s))));

    EXPECT_TRUE(waitUntil([this] { return result == DialogResult::OK; }));
    EXPECT_TRUE(login->isSignedIn());
}

TEST_F(SingleSignOnTest, AFailedLoadIsExplainedOnceAndCancels)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[this] { desktop->advance(30s); }, L10nGlobal::IDS_BROWSER_TIMEOUT},
        {[this] { page()->failLoading(Outcome::CertificateError); }, L10nGlobal::IDS_BROWSER_CERTIFICATE_UNTRUSTED},
        {[this] { page()->failLoading(Outcome::Failed, -105, u"Name not resolved"_s); }, u"Name not resolved"_s},
    };
    for (const auto& [fail, text] : cases) {
        fail();
        settle();
        EXPECT_EQ(state(), State::TwoStepEmail);
        EXPECT_EQ(shownBox().sheetParent, window);
        EXPECT_TRUE(shownBox().title.contains(text));
        shownBox().pressDefault();
        EXPECT_THAT(shownBoxes(), IsEmpty());
        click(window, u"Continue"_s);
    }
}

TEST_F(SingleSignOnTest, WithoutAnAddressItCancelsAndWithoutTheButtonItsRowIsGone)
{
    const auto bare = make<OLSSODialogViewController>(login->ssoBrowserViewModel, false);
    EXPECT_THAT(visibleTexts(stage.show(bare)->window()), IsEmpty());

    login->ssoBrowserViewModel->ssoLoginUrl.set(std::nullopt);
    enter(State::SingleSignOn);
    EXPECT_EQ(webEngine->pagesMade, 1);
    EXPECT_EQ(state(), State::TwoStepEmail);
}

} // namespace
} // namespace ol::test
