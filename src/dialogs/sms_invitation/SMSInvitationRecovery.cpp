/*
 * Turns a failed send into an error with texts and, for three of the codes, a recoverer that
 * offers buttons and acts on the one chosen. recoverableError picks the texts by service case type
 * and hands the view model and the window controller to the recoverer. From there a choice leads
 * back into the dialog: to another send, or to its end.
 */
#include "dialogs/sms_invitation/SMSInvitationRecovery.h"

#include "core_ui/desktop/Desktop.h"
#include "dialogs/sms_invitation/OLSMSInviteParticipantsWindowController.h"
#include "dialogs/sms_invitation/SMSInvitationTexts.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"

#include <QUrl>

namespace ol {

namespace {

using namespace L10nGlobal;

// Each recoverer offers some of these, and its attemptRecovery has to handle what its
// recoveryOptions lists.
enum class Recovery { TryAgain, ContactUs, ConnectToSession, Cancel };

QString byProduct(OLPListServiceCaseTypes type, const QString& corvex, const QString& vantor)
{
    switch (type) {
    case OLPListServiceCaseTypes::RemoteControl:
        return corvex;
    case OLPListServiceCaseTypes::Vantor:
        return vantor;
    }
    // A type that is not listed gets an empty text, which callers have to expect.
    return {};
}

class Recoverer : public ErrorRecoveryDelegate<Recovery> {
public:
    Recoverer(std::shared_ptr<OLSMSInvitationViewModel> viewModel,
              std::weak_ptr<OLSMSInviteParticipantsWindowController> windowController)
        : m_viewModel(std::move(viewModel))
        , m_windowController(std::move(windowController))
    {
    }

protected:
    void finishInvitation() const
    {
        if (const auto controller = m_windowController.lock())
            controller->finishInvitation();
    }

    // Held strongly, so a recovery can still connect to the session when the window controller has
    // gone. The controller is held weakly, so an error that is still around does not keep the
    // dialog alive.
    const std::shared_ptr<OLSMSInvitationViewModel> m_viewModel;
    const std::weak_ptr<OLSMSInviteParticipantsWindowController> m_windowController;
};

class SendFailedRecoverer final : public Recoverer {
public:
    using Recoverer::Recoverer;

    RecoveryOptions recoveryOptions() const override
    {
        return {{Recovery::TryAgain, IDS_SEND_SMS_TRY_AGAIN_BTN}, {Recovery::Cancel, IDS_CANCEL}};
    }

    void attemptRecovery(Recovery option) override
    {
        // The retry reads the field again, so it takes a number corrected in the meantime. Cancel
        // does nothing, and the dialog stays open for another attempt.
        if (const auto controller = m_windowController.lock(); controller && option == Recovery::TryAgain)
            controller->sendSMSInviteAction();
    }
};

class HardLimitReachedRecoverer final : public Recoverer {
public:
    using Recoverer::Recoverer;

    RecoveryOptions recoveryOptions() const override
    {
        return {{Recovery::ContactUs, IDS_SEND_SMS_CONTACT_US_BTN}, {Recovery::Cancel, IDS_CANCEL}};
    }

    void attemptRecovery(Recovery option) override
    {
        // Cancel leaves the dialog open. Contacting us ends it with OK further down, though no
        // message was sent and no session is connected.
        if (option != Recovery::ContactUs)
            return;

        const QString mailbox =
            byProduct(m_viewModel->serviceCaseType.get(), IDS_SEND_SMS_CONTACT_US_EMAIL_RECIPIENT_CORVEX,
                      IDS_SEND_SMS_CONTACT_US_EMAIL_RECIPIENT_VANTOR);
        // Without a mailbox there is nothing to look up, and the recipient stays empty.
        const QString recipient = mailbox.isEmpty() ? QString() : Addresses::current().mailAddress(mailbox);
        // fromEncoded expects text that is already encoded. A space becomes %20 and a percent sign
        // %25, while the characters listed, such as @, stay as they are.
        const QUrl url = QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(recipient, "!$&'()*+,/:;=?@"));
        if (url.isValid())
            Desktop::current().openURL(url);
        finishInvitation();
    }
};

class SoftLimitReachedRecoverer final : public Recoverer {
public:
    using Recoverer::Recoverer;

    RecoveryOptions recoveryOptions() const override { return {{Recovery::ConnectToSession, IDS_OK}}; }

    // The option is ignored because there is only one. Reaching this limit does not stop the
    // session, so the steps are those of a successful send: connect, then finish.
    void attemptRecovery(Recovery) override
    {
        m_viewModel->connectToSession();
        finishInvitation();
    }
};

} // namespace

Error recoverableError(const SMSInvitationError& error, std::shared_ptr<OLSMSInvitationViewModel> viewModel,
                       std::weak_ptr<OLSMSInviteParticipantsWindowController> windowController)
{
    // The title is the same for both products; only the suggestion depends on the type. Where the
    // suggestion is shared too, the same text is passed twice.
    const auto described = [&](const QString& title, const QString& corvex, const QString& vantor) {
        return Error{.errorDescription = title, .recoverySuggestion = byProduct(error.serviceCaseType, corvex, vantor)};
    };

    switch (error.code) {
    case SMSInvitationErrorCode::SendFailed:
        return DelegatingRecoverableError(
            described(IDS_SEND_SMS_FAILED_DLG_TITLE, IDS_SEND_SMS_FAILED, IDS_SEND_SMS_FAILED),
            make<SendFailedRecoverer>(std::move(viewModel), std::move(windowController)));
    case SMSInvitationErrorCode::HardLimitReached:
        return DelegatingRecoverableError(
            described(IDS_SEND_SMS_LIMIT_REACHED_DLG_TITLE, IDS_SEND_SMS_HARDLIMIT_REACHED_CORVEX,
                      IDS_SEND_SMS_HARDLIMIT_REACHED_VANTOR),
            make<HardLimitReachedRecoverer>(std::move(viewModel), std::move(windowController)));
    case SMSInvitationErrorCode::SoftLimitReached:
        return DelegatingRecoverableError(
            described(IDS_SEND_SMS_LIMIT_REACHED_DLG_TITLE, IDS_SEND_SMS_SOFTLIMIT_REACHED_CORVEX,
                      IDS_SEND_SMS_SOFTLIMIT_REACHED_VANTOR),
            make<SoftLimitReachedRecoverer>(std::move(viewModel), std::move(windowController)));
    case SMSInvitationErrorCode::InvalidNumberFormat:
        // A plain error without a recoverer: the remedy is to edit the number in the dialog, which
        // is still open.
        return described(IDS_ERROR, IDS_SEND_SMS_INVALID_NUMBER_FORMAT, IDS_SEND_SMS_INVALID_NUMBER_FORMAT);
    }
    // Reached for a code that is not listed: the general advice, without a retry button.
    return described(IDS_ERROR, IDS_SEND_SMS_FAILED, IDS_SEND_SMS_FAILED);
}

} // namespace ol
