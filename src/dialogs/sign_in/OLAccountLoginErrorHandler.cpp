/*
 * Turns a sign-in error into an alert and carries out what the user picks in it. handleError
 * chooses the title and, for two kinds of error, a recoverer that supplies the alert's buttons and
 * acts on the chosen one. The recoverers are made once in the constructor and shared with each
 * alert that needs them, so they keep nothing about a single error.
 */
#include "dialogs/sign_in/OLAccountLoginErrorHandler.h"

#include "core_ui/desktop/Desktop.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

using namespace L10nGlobal;

namespace {

enum class TrustedDeviceOption { OpenWebsite, Close };
enum class ActivationOption { ResendValidation, Close };

} // namespace

class OLAccountLoginErrorHandler::TrustedDeviceMessageRecoverer final
    : public ErrorRecoveryDelegate<TrustedDeviceOption> {
public:
    RecoveryOptions recoveryOptions() const override
    {
        return {{TrustedDeviceOption::OpenWebsite, IDS_TRUSTEDDEVICE_MSGBOX_INFO_BUTTONS},
                {TrustedDeviceOption::Close, IDS_BUTTON_CLOSE}};
    }

    void attemptRecovery(TrustedDeviceOption option) override
    {
        if (option == TrustedDeviceOption::OpenWebsite)
            Desktop::current().openURL(Addresses::current().onWebsite(IDS_TRUSTEDDEVICE_MSGBOX_INFO_URL));
    }
};

class OLAccountLoginErrorHandler::ActivationExpiredRecoverer final : public ErrorRecoveryDelegate<ActivationOption> {
public:
    explicit ActivationExpiredRecoverer(std::shared_ptr<OLConsoleLauncherViewModel> consoleLauncherViewModel)
        : m_consoleLauncherViewModel(std::move(consoleLauncherViewModel))
    {
    }

    RecoveryOptions recoveryOptions() const override
    {
        return {{ActivationOption::ResendValidation, IDS_RESEND_VALIDATION_MAIL},
                {ActivationOption::Close, IDS_BUTTON_CLOSE}};
    }

    void attemptRecovery(ActivationOption option) override
    {
        // The launcher view model may be null, and the choice then opens nothing.
        if (option == ActivationOption::ResendValidation && m_consoleLauncherViewModel)
            m_consoleLauncherViewModel->openActivateAccountURL();
    }

private:
    const std::shared_ptr<OLConsoleLauncherViewModel> m_consoleLauncherViewModel;
};

OLAccountLoginErrorHandler::OLAccountLoginErrorHandler(
    std::shared_ptr<OLConsoleLauncherViewModel> consoleLauncherViewModel)
    : m_trustedDeviceMessageRecoverer(std::make_shared<TrustedDeviceMessageRecoverer>())
    , m_activationExpiredRecoverer(std::make_shared<ActivationExpiredRecoverer>(std::move(consoleLauncherViewModel)))
{
}

// The message arrives ready to show and is passed on unchanged; the error only decides the title
// and the buttons.
void OLAccountLoginErrorHandler::handleError(OLAccountLoginError error, const QString& message) const
{
    switch (error) {
    case OLAccountLoginError::TrustedDeviceMessage:
        // This case has a title of its own, because the user is asked to confirm a device and not
        // told that the sign-in failed.
        presentError(
            DelegatingRecoverableError({IDS_ACCOUNT_MESSAGEBOX_TITLE, message}, m_trustedDeviceMessageRecoverer));
        break;
    case OLAccountLoginError::ActivationExpired:
        presentError(DelegatingRecoverableError({IDS_BUDDY_ERROR_TITLE, message}, m_activationExpiredRecoverer));
        break;
    // Shares the default branch, so an error value without a case of its own still shows its
    // message, just without recovery buttons.
    case OLAccountLoginError::Internal:
    default:
        presentError({IDS_BUDDY_ERROR_TITLE, message});
    }
}

} // namespace ol
