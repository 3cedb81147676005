#include "dialogs/sign_in/OLAccountLoginViewController.h"

#include "core_ui/controllers/OLDialogViewController.h"
#include "core_ui/controls/Keys.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/Timer.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/sign_in/OLAccountLoginErrorHandler.h"
#include "dialogs/sign_in/OLAccountLoginView.h"
#include "dialogs/sign_in/OLSSODialogViewController.h"
#include "dialogs/sign_in/SecurityCode.h"
#include "foundation/Addresses.h"
#include "foundation/MainQueue.h"
#include "foundation/OLPasswordObfuscator.h"

#include <QKeyEvent>

namespace ol {

namespace {

using State = BuddyWindowState;

const QString SSOTabIdentifier = u"ssoTabIdentifier"_s;

struct ShownControls {
    bool email = false;
    bool password = false; ///< With "Stay signed in" and "Forgot password?".
    bool securityCode = false;
    bool loginTypeStandard = false;
    bool loginTypeSSO = false;
    bool signUp = false;
};

/// Nothing for a state that leaves the controls as they are.
std::optional<ShownControls> controlsFor(State state)
{
    // A state listed here also counts as one that takes input, because loginControlsEnabled() asks
    // only whether there is a result. LoggingIn falls to the default: the controls of the step
    // before stay visible but are disabled.
    switch (state) {
    case State::Login:
        return ShownControls{.email = true, .password = true, .loginTypeSSO = true, .signUp = true};
    case State::TwoFactor:
        return ShownControls{.securityCode = true};
    case State::TwoStepEmail:
        return ShownControls{.email = true, .loginTypeStandard = true, .signUp = true};
    case State::TwoStepPassword:
        return ShownControls{.email = true, .password = true, .signUp = true};
    default:
        return std::nullopt;
    }
}

bool isReturnPress(const QEvent& event)
{
    // The type is checked first, since the cast is valid only for a key event.
    return event.type() == QEvent::KeyPress && isReturn(static_cast<const QKeyEvent&>(event));
}

class OLAccountLoginViewController final : public OLDialogViewController, public OLAccountLoginDelegate {
public:
    OLAccountLoginViewController(std::shared_ptr<OLAccountLoginViewModel> viewModel,
                                 std::shared_ptr<OLConsoleLauncherViewModel> consoleLauncherViewModel,
                                 std::optional<QString> loginReason)
        : m_viewModel(std::move(viewModel))
        , m_consoleLauncherViewModel(std::move(consoleLauncherViewModel))
        , m_accountLoginErrorHandler(m_consoleLauncherViewModel)
        , m_loginReason(std::move(loginReason))
    {
        setTitle(L10nGlobal::IDS_BUDDY_SIGNIN);
    }

    void handleAccountLoginError(OLAccountLoginError error, const QString& message) override
    {
        // The alert runs until the user answers it, and the dialog may be closed and released
        // meanwhile. This reference keeps the controller alive for the call that follows.
        const auto self = sharedFrom(this);
        m_accountLoginErrorHandler.handleError(error, message);
        clearHeldPassword();
    }

    /// While a code is awaited, cancelling only gives up on the code.
    void closeDialogCancel() override
    {
        if (m_tfaTimer.isActive())
            cancelTFA();
        else
            OLDialogViewController::closeDialogCancel();
    }

private:
    // Done here and not in the constructor, because a weak reference to this object needs the
    // shared pointer that owns it.
    void didConstruct() override { m_viewModel->delegate = weakFrom(this); }

    QWidget* loadView() override
    {
        m_view = std::make_unique<ui::OLAccountLoginView>();
        return m_view->tabView;
    }

    void viewDidLoad() override
    {
        bindFields();
        bindButtons();
        bindText(m_view->headline, [this] { return headline(); });
        bindVisible(m_view->progress, [this] { return state() == State::LoggingIn; });
        bindEnabled(m_view->loginControls, [this] { return loginControlsEnabled(); });

        // The view may open in a state that has no controls of its own.
        showControls(*controlsFor(State::Login));
        observe(this, m_viewModel->loginWindowState, &OLAccountLoginViewController::showState);
    }

    /// A sign-in that succeeded before the view was in its dialog had nothing to close.
    void viewDidAppear() override
    {
        if (state() == State::LoggedIn)
            dispatchAsync(this, [this] { closeDialogOK(); });
    }

    void bindFields()
    {
        m_view->emailTextField->installEventFilter(this);
        on(m_view->emailTextField, &QLineEdit::textEdited, [this] {
            // The exchange returns the old value, so only the first keystroke of an edit gets
            // through. textEdited is not emitted for setText(), so filling in a remembered account
            // name does not count as editing.
            if (!std::exchange(m_isEditingEmail, true))
                emailDidBeginEditing();
        });
        bindText(m_view->emailTextField, m_viewModel->accountName);

        // The lambdas below refer to the member itself and not to this local name, so they stay
        // valid as long as the controller does.
        auto& password = m_passwordObfuscator.privatePassword;
        bindText(m_view->passwordTextField, {[&password] { return password.get().value_or(QString()); },
                                             [&password](const QString& typed) { password.set(typed); }});
        // The new check state is ignored, because the view model flips its own setting.
        bindChecked(m_view->keepMeSignedInButton,
                    {m_viewModel->keepSignedIn, [this](bool) { m_viewModel->toggleKeepMeSignedIn(); }});
        on(m_view->tfaTextField, &QLineEdit::textEdited, [this] { m_view->tfaProblem->hide(); });
    }

    void bindButtons()
    {
        // The sign-in button is not handed over here: a click on it only starts a sign-in, and the
        // dialog ends with OK when the state becomes LoggedIn.
        setDialogButtons(nullptr, m_view->cancelButton);
        bindText(m_view->cancelButton, [this] { return cancelButtonTitle(); });

        m_view->loginButton->setDefault(true);
        bindText(m_view->loginButton, [this] { return loginButtonTitle(); });
        bindEnabled(m_view->loginButton, [this] { return loginControlsEnabled(); });
        onClick(m_view->loginButton, [this] { login(); });

        onClick(m_view->loginTypeStandardButton, [this] { m_viewModel->useStandardLoginType(); });
        onClick(m_view->loginTypeSSOButton, [this] { m_viewModel->useSSOLoginType(); });
        onClick(m_view->signUpButton, [] { Desktop::current().openURL(Addresses::current().registrationPage()); });
        // Without a launcher view model these two links have no action.
        if (m_consoleLauncherViewModel) {
            onClick(m_view->forgotPasswordButton, [this] { m_consoleLauncherViewModel->openForgotPasswordURL(); });
            onClick(m_view->recoverTFACodeButton, [this] { m_consoleLauncherViewModel->openTfaRecoveryURL(); });
        }
    }

    /// Watches the e-mail field.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Ends the current edit, so the next keystroke in the field counts as a new one and clears
        // the password again.
        if (event->type() == QEvent::FocusOut || isReturnPress(*event))
            m_isEditingEmail = false;
        // Only in the Login state does Return in this field differ from the default button: it
        // starts the two-step sign-in, while the button would send the password. In TwoStepEmail
        // the key goes on to the button, which calls startTwoStepLogin() through login().
        if (!isReturnPress(*event) || state() != State::Login)
            return false;

        // Taken here, or the key would go on to press the default button as well.
        const auto self = sharedFrom(this);
        m_viewModel->startTwoStepLogin();
        return true;
    }

    // What the state means for the view.

    State state() const { return m_viewModel->loginWindowState.get(); }
    bool loginControlsEnabled() const { return controlsFor(state()).has_value(); }

    QString headline() const
    {
        if (state() == State::TwoFactor)
            return L10nGlobal::IDS_BUDDY_LOGIN_TFA_HEADLINE;
        return m_loginReason.value_or(L10nGlobal::IDS_BUDDY_LOGIN_HEADLINE);
    }

    QString loginButtonTitle() const
    {
        return state() == State::TwoStepEmail ? L10nGlobal::IDS_CONTINUE : L10nGlobal::IDS_BUDDY_SIGNIN;
    }

    QString cancelButtonTitle() const
    {
        return state() == State::TwoFactor ? L10nGlobal::IDS_CANCEL : L10nGlobal::IDS_BUDDY_SIGNIN_NOT_NOW;
    }

    void showState(State state)
    {
        // Returns early, since the code below would take the page away again. Every other state
        // removes it.
        if (state == State::SingleSignOn) {
            showSSOPage();
            return;
        }

        if (const auto controls = controlsFor(state))
            showControls(*controls);
        removeSSOPage();

        switch (state) {
        case State::Login:
        case State::TwoStepEmail:
            // Runs later, so that its checks see the state and the controls as they are by then.
            dispatchAsync(this, [this] { focusFieldToFill(); });
            break;
        case State::TwoStepPassword:
            focusLater(m_view->passwordTextField);
            break;
        case State::TwoFactor:
            // Gives up on the challenge after SecurityCodeTimeout, which is 300 seconds or five
            // minutes. While the timer runs, closeDialogCancel() cancels the challenge and not the
            // dialog.
            m_tfaTimer.start(this, SecurityCodeTimeout, [this] { cancelTFA(); });
            // login() has already passed the password on, so it need not be held while the user
            // looks for the code.
            clearHeldPassword();
            focusLater(m_view->tfaTextField);
            break;
        case State::LoggedIn:
            clearHeldPassword();
            closeDialogOK();
            break;
        default:
            break;
        }
    }

    void showControls(const ShownControls& shown)
    {
        m_view->emailTextField->setVisible(shown.email);
        m_view->passwordTextField->setVisible(shown.password);
        m_view->keepMeSignedInButton->setVisible(shown.password);
        m_view->forgotPasswordButton->setVisible(shown.password);
        m_view->tfaTextField->setVisible(shown.securityCode);
        m_view->recoverTFACodeButton->setVisible(shown.securityCode);
        // A complaint about an earlier code must not carry over into a new step.
        m_view->tfaProblem->hide();
        m_view->loginTypeStandardButton->setVisible(shown.loginTypeStandard);
        m_view->loginTypeSSOButton->setVisible(shown.loginTypeSSO);
        m_view->signUpButton->setVisible(shown.signUp);
    }

    void showSSOPage()
    {
        // The page is built once and kept until another state removes it; entering single sign-on
        // again only reloads the address.
        if (!m_ssoViewController) {
            m_ssoViewController = make<OLSSODialogViewController>(m_viewModel->ssoBrowserViewModel, true);
            m_view->tabView->addItem({SSOTabIdentifier, m_ssoViewController->view()});
        }
        m_view->tabView->selectItem(SSOTabIdentifier);
        // Must stay last. Without an address this cancels single sign-on at once, and the state
        // change can lead to removeSSOPage() and release the controller.
        m_ssoViewController->loadSSOURL();
    }

    void removeSSOPage()
    {
        // Index 0 is the standard page. It is selected first, so the page being removed is no
        // longer the current one.
        m_view->tabView->selectItemAtIndex(0);
        // Empties the member, while the local reference keeps the controller alive until its view
        // has left the tab view. Does nothing if there was no such page.
        if (const auto page = std::exchange(m_ssoViewController, nullptr))
            m_view->tabView->removeItem(SSOTabIdentifier);
    }

    void focusLater(QLineEdit* field)
    {
        dispatchAsync(this, [this, field] {
            // The view may have no window by the time this runs, and the request is then dropped.
            if (OLWindow* host = window())
                host->makeFirstResponder(field);
        });
    }

    /// The fields lose the focus while the server is asked. Someone who is typing keeps their place.
    void focusFieldToFill()
    {
        OLWindow* host = window();
        if (!host || m_isEditingEmail || !loginControlsEnabled() || m_view->emailTextField->isHidden())
            return;
        // With a remembered address and a visible password field the focus goes to the password.
        // An empty address, or a step that hides the password field as TwoStepEmail does, sends it
        // to the e-mail field. isHidden() tells only whether the field itself was hidden, so it
        // also works before the window is shown.
        const bool needsEmail = m_view->emailTextField->text().isEmpty() || m_view->passwordTextField->isHidden();
        host->makeFirstResponder(needsEmail ? m_view->emailTextField : m_view->passwordTextField);
    }

    // What the user does.

    /// A password that was typed for one address must not be sent with another.
    void emailDidBeginEditing()
    {
        clearHeldPassword();
        // The view model may hold a password from an earlier attempt, so its copy is emptied as
        // well.
        m_viewModel->password.request(u""_s);
        // In this step the view model has already been given the old address. Cancelling makes the
        // two-step sign-in start again with the new one.
        if (state() == State::TwoStepPassword)
            m_viewModel->cancelLogin();
    }

    void login()
    {
        // The address is not passed along, since the e-mail field is bound to the view model's
        // accountName. The password is not bound to the view model, so it has to be requested
        // before the call that uses it.
        switch (state()) {
        case State::Login:
            m_viewModel->password.request(m_passwordObfuscator.privatePassword.get());
            m_viewModel->loginWithUglyWorkaroundFor2LoginDialogs(true);
            break;
        case State::TwoStepEmail:
            m_viewModel->startTwoStepLogin();
            break;
        case State::TwoStepPassword:
            m_viewModel->password.request(m_passwordObfuscator.privatePassword.get());
            m_viewModel->continueTwoStepLogin();
            break;
        case State::TwoFactor:
            sendSecurityCode();
            break;
        default:
            break;
        }
    }

    void sendSecurityCode()
    {
        m_tfaTimer.stop();
        // Spaces are ignored, so "123 456" is sent as 123456. Text such as "12a" gives no value:
        // the problem is shown and the text stays for the user to correct.
        const auto tfaSecurityCode = parseSecurityCode(m_view->tfaTextField->text());
        m_view->tfaProblem->setHidden(tfaSecurityCode.has_value());
        if (tfaSecurityCode) {
            m_view->tfaTextField->setText({});
            m_viewModel->respondToTFAChallengeWithSecurityCode(*tfaSecurityCode);
        }
    }

    void cancelTFA()
    {
        m_tfaTimer.stop();
        m_viewModel->cancelTFAChallenge();
    }

    void clearHeldPassword()
    {
        m_passwordObfuscator.privatePassword.set(std::nullopt);
        // Also when the field is empty already: this drops its undo history, which could bring the password back.
        if (m_view)
            m_view->passwordTextField->setText({});
    }

    const std::shared_ptr<OLAccountLoginViewModel> m_viewModel;
    // Must stay declared above m_accountLoginErrorHandler, which the constructor builds from this
    // member: members are initialised in declaration order.
    const std::shared_ptr<OLConsoleLauncherViewModel> m_consoleLauncherViewModel;
    const OLAccountLoginErrorHandler m_accountLoginErrorHandler;
    const std::optional<QString> m_loginReason;

    OLPasswordObfuscator m_passwordObfuscator;
    Timer m_tfaTimer;
    /// From the first keystroke in the e-mail field until Return, or until the focus leaves it.
    bool m_isEditingEmail = false;
    // Set only while the single sign-on page is in the tab view.
    std::shared_ptr<OLSSODialogViewController> m_ssoViewController;
    std::unique_ptr<ui::OLAccountLoginView> m_view;
};

} // namespace

OLAccountLoginViewControllerFactoryImpl::OLAccountLoginViewControllerFactoryImpl(
    std::shared_ptr<OLAccountLoginViewModel> accountLoginViewModel,
    OLConsoleLauncherViewModelFactory consoleLauncherViewModelFactory)
    : m_accountLoginViewModel(std::move(accountLoginViewModel))
    , m_consoleLauncherViewModelFactory(std::move(consoleLauncherViewModelFactory))
{
}

std::shared_ptr<OLViewController> OLAccountLoginViewControllerFactoryImpl::newAccountLoginViewControllerWithLoginReason(
    const std::optional<QString>& loginReason)
{
    // Callers must expect null: without a view model there is nothing to sign in with.
    if (!m_accountLoginViewModel)
        return nullptr;
    // Each controller gets a launcher view model of its own, while the sign-in view model is
    // shared.
    return make<OLAccountLoginViewController>(
        m_accountLoginViewModel, m_consoleLauncherViewModelFactory.newConsoleLauncherViewModel(), loginReason);
}

std::shared_ptr<OLViewController> OLAccountLoginViewControllerFactoryImpl::newViewController()
{
    return newAccountLoginViewControllerWithLoginReason(std::nullopt);
}

} // namespace ol
