/*
 * Shows the sign-in dialog in each of its steps and errors. showSignIn() builds the window and
 * returns its view model, which the scenes then drive. inState() puts the dialog straight into a
 * state, while signingIn() fills in an address and password and lets SampleAccountLoginViewModel
 * work out the result. Both return functions, so the table below can hold them with their
 * arguments.
 */
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/sign_in/OLAccountLoginViewController.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/support/ScenePlayer.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "sample_host/ui_base/web/LoopbackServer.h"

namespace ol::sample {
namespace {

using State = BuddyWindowState;

std::shared_ptr<OLAccountLoginViewModel> showSignIn(Stage& stage, const std::optional<QString>& reason = {})
{
    const auto viewModel = stage.make<SampleAccountLoginViewModel>();
    OLAccountLoginViewControllerFactoryImpl factory(viewModel, consoleLauncherViewModelFactory());
    stage.show(make<OLViewContainerWindowController>(factory.newAccountLoginViewControllerWithLoginReason(reason)));
    return viewModel;
}

auto inState(State state)
{
    // No request is made, so with LoggingIn no answer follows and the dialog stays waiting.
    return [state](Stage& stage) { showSignIn(stage)->loginWindowState.set(state); };
}

// The default password is long enough to be accepted, which leaves the outcome to the address
// alone.
auto signingIn(const QString& address, const QString& password = u"correct horse"_s)
{
    return [address, password](Stage& stage) {
        const auto viewModel = showSignIn(stage);
        viewModel->accountName.set(address);
        viewModel->password.set(password);
        viewModel->loginWithUglyWorkaroundFor2LoginDialogs(true);
    };
}

/// Letters where the authenticator app shows digits.
void showNotACode(Stage& stage)
{
    signingIn(LoginAddress::twoFactor)(stage);
    // The code field belongs to the TwoFactor state, which is reached only when the simulated
    // server has answered.
    stage.settle();
    for (QWidget* shown : shownWindows()) {
        auto* window = qobject_cast<OLWindow*>(shown);
        // The field is recognized by having the focus in a window with a default button. Other
        // windows are passed over, as both casts give null for a null or unrelated widget.
        auto* code = window ? qobject_cast<QLineEdit*>(window->focusWidget()) : nullptr;
        if (code && window->defaultButton()) {
            code->setText(u"12a456"_s);
            window->defaultButton()->click();
        }
    }
}

void showReason(Stage& stage)
{
    showSignIn(stage, u"Sign in to schedule a meeting."_outside);
}

void showUnreachableProvider(Stage& stage)
{
    const auto viewModel = showSignIn(stage);
    viewModel->accountName.set(LoginAddress::singleSignOn);
    // The regular sign-on has to run first. It sets ssoLoginUrl itself and would replace the dead
    // address if that were set earlier.
    viewModel->startTwoStepLogin();
    stage.settle();

    // Nothing listens at the address of a server that has gone.
    viewModel->ssoBrowserViewModel->ssoLoginUrl.set(LoopbackServer().urlFor(u"/"_s));
    viewModel->loginWindowState.set(State::SingleSignOn);
}

// The wrong password scene uses "oops", which is below the six characters required. The single
// sign-on scene passes a password too, but its address branches off before that is checked.
const Scenes scenes{
    {u"dialogs/sign_in"_s, inState(State::Login)},
    {u"dialogs/sign_in/reason"_s, showReason},
    {u"dialogs/sign_in/waiting"_s, inState(State::LoggingIn)},
    {u"dialogs/sign_in/two_step_email"_s, inState(State::TwoStepEmail)},
    {u"dialogs/sign_in/two_step_password"_s, inState(State::TwoStepPassword)},
    {u"dialogs/sign_in/two_factor"_s, signingIn(LoginAddress::twoFactor)},
    {u"dialogs/sign_in/not_a_code"_s, showNotACode},
    {u"dialogs/sign_in/single_sign_on"_s, signingIn(LoginAddress::singleSignOn)},
    {u"dialogs/sign_in/single_sign_on_unreachable"_s, showUnreachableProvider},
    {u"dialogs/sign_in/wrong_password"_s, signingIn(LoginAddress::plain, u"oops"_s)},
    {u"dialogs/sign_in/untrusted_device"_s, signingIn(LoginAddress::untrustedDevice)},
    {u"dialogs/sign_in/not_activated"_s, signingIn(LoginAddress::notActivated)},
};

} // namespace
} // namespace ol::sample
