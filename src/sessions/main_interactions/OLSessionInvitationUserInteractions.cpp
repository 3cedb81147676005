#include "sessions/main_interactions/OLSessionInvitationUserInteractions.h"

#include "core_ui/assets/Assets.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "sessions/main_interactions/SessionInvitationTexts.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include <algorithm>
#include <limits>
#include <map>

namespace ol {
namespace {

using namespace L10nGlobal;

const QString VantorIcon = u"VantorIcon"_s;

OLSessionInvitationSenderFormats audioCallFormats()
{
    return {
        .invitationSentFormatP1 = IDS_ACCESS_WAIT_FOR_CONFIRMATION.format(),
        .timeoutTitleFormatP1 = IDS_AUDIOCALL_MEETGATE_TITLE.format(),
        .timeoutMessageFormatP1 = IDS_MEETING_MEETGATE_REQUEST_TIMED_OUT.format(),
        .inviteeRejectedMessageFormatP1 = IDS_AUDIOCALL_MEETGATE_PARTNER_REJECTED.format(),
        .masterRejectedMessageFormatP1 = IDS_AUDIOCALL_MEETGATE_MASTER_REJECTED.format(),
        .notAllowedToJoinMessageFormatP1 = IDS_AUDIOCALL_MEETGATE_PARTNER_NOT_ALLOWED.format(),
        .notSupportedFeatureMessageFormatP1 = IDS_AUDIOCALL_MEETGATE_PARTNER_NOT_SUPPORT.format(),
        .incompatibleVersionMessageFormatP1 = IDS_MEETING_MEETGATE_MEETING_INCOMPATIBLE.format(),
        .inviteeBusyMessageFormatP1 = IDS_AUDIOCALL_MEETGATE_PARTNER_BUSY.format(),
    };
}

OLSessionInvitationSenderFormats meetingFormats(const QString& incompatibleVersionMessageFormatP1)
{
    return {
        .invitationSentFormatP1 = IDS_ACCESS_WAIT_FOR_CONFIRMATION.format(),
        .timeoutTitleFormatP1 = IDS_MEETING_MEETGATE_TITLE_P1.format(),
        .timeoutMessageFormatP1 = IDS_MEETING_MEETGATE_REQUEST_TIMED_OUT.format(),
        .inviteeRejectedMessageFormatP1 = IDS_MEETING_MEETGATE_PARTNER_REJECTED.format(),
        .masterRejectedMessageFormatP1 = IDS_MEETING_MEETGATE_MASTER_REJECTED.format(),
        .notAllowedToJoinMessageFormatP1 = IDS_MEETING_MEETGATE_PARTNER_NOT_ALLOWED.format(),
        .notSupportedFeatureMessageFormatP1 = IDS_MEETING_MEETGATE_PARTNER_NOT_SUPPORT.format(),
        .incompatibleVersionMessageFormatP1 = incompatibleVersionMessageFormatP1,
    };
}

OLSessionInvitationSenderFormats remoteControlFormats()
{
    return {
        .invitationSentFormatP1 = IDS_ACCESS_WAIT_FOR_CONFIRMATION.format(),
        .timeoutTitleFormatP1 = IDS_REMOTECONTROL_MEETGATE_TITLE_P1.format(),
        .timeoutMessageFormatP1 = IDS_REMOTECONTROL_MEETGATE_REQUEST_TIMED_OUT.format(),
        .inviteeRejectedMessageFormatP1 = IDS_REMOTECONTROL_MEETGATE_PARTNER_REJECTED.format(),
        .masterRejectedMessageFormatP1 = IDS_REMOTECONTROL_MEETGATE_MASTER_REJECTED.format(),
        .notAllowedToJoinMessageFormatP1 = IDS_REMOTECONTROL_MEETGATE_PARTNER_NOT_ALLOWED.format(),
        .notSupportedFeatureMessageFormatP1 = IDS_REMOTECONTROL_MEETGATE_PARTNER_NOT_ALLOWED.format(),
        .incompatibleVersionMessageFormatP1 = IDS_REMOTECONTROL_MEETGATE_PARTNER_INCOMPATIBLE.format(),
    };
}

OLSessionInvitationSenderFormats videoCallFormats()
{
    return {
        .invitationSentFormatP1 = IDS_ACCESS_WAIT_FOR_CONFIRMATION.format(),
        .timeoutTitleFormatP1 = IDS_VIDEOCHAT_MEETGATE_TITLE.format(),
        .timeoutMessageFormatP1 = IDS_MEETING_MEETGATE_REQUEST_TIMED_OUT.format(),
        .inviteeRejectedMessageFormatP1 = IDS_VIDEOCHAT_MEETGATE_PARTNER_REJECTED.format(),
        .masterRejectedMessageFormatP1 = IDS_VIDEOCHAT_MEETGATE_MASTER_REJECTED.format(),
        .notAllowedToJoinMessageFormatP1 = IDS_VIDEOCHAT_MEETGATE_PARTNER_NOT_ALLOWED.format(),
        .notSupportedFeatureMessageFormatP1 = IDS_VIDEOCHAT_MEETGATE_PARTNER_NOT_SUPPORT.format(),
        .incompatibleVersionMessageFormatP1 = IDS_MEETING_MEETGATE_MEETING_INCOMPATIBLE.format(),
        .inviteeBusyMessageFormatP1 = IDS_VIDEOCHAT_MEETGATE_PARTNER_BUSY.format(),
    };
}

QString recoverySuggestion(OLVantorForwardSessionRequestError error)
{
    using enum OLVantorForwardSessionRequestError;
    switch (error) {
    case AlreadyConnected:
        return IDS_FORWARD_SESSION_ALREADY_CONNECTED;
    case LanOnly:
        return IDS_FORWARD_SESSION_CONNECTION_LAN_ONLY;
    case NotAllowed:
        return IDS_FORWARD_SESSION_CONNECTION_NOT_ALLOWED;
    case InvalidId:
        return IDS_FORWARD_SESSION_INVALID_ID;
    case OwnId:
        return IDS_FORWARD_SESSION_OWN_ID;
    case Internal:
        break;
    }
    return IDS_FORWARD_SESSION_INTERNAL_ERROR;
}

struct Question {
    QString title;
    QString message;
    QString yes = IDS_JOIN;
    QString no = IDS_CANCEL;
};

struct CallTexts {
    Text<> title;
    Text<1> invite;
    Text<1> counterInvite;
    Text<1> confirmation;

    Question question(const OLCallInvitation& call) const
    {
        if (call.activeCall)
            return {title, invite(call.displayName), IDS_ALLOW, IDS_DECLINE};
        return {title, (call.isCounterInvitation ? counterInvite : confirmation)(call.displayName), IDS_ACCEPT};
    }
};

constexpr CallTexts audioCallTexts{IDS_AUDIOCALL_MEETGATE_TITLE, IDS_AUDIOCALL_MEETGATE_ASK_INVITE_P1,
                                   IDS_AUDIOCALL_MEETGATE_ASK_COUNTERINVITE_P1,
                                   IDS_AUDIOCALL_MEETGATE_ASK_CONFIRMATION_P1};
constexpr CallTexts videoCallTexts{IDS_VIDEOCHAT_MEETGATE_TITLE, IDS_VIDEOCHAT_MEETGATE_ASK_INVITE_P1,
                                   IDS_VIDEOCHAT_MEETGATE_ASK_COUNTERINVITE_P1,
                                   IDS_VIDEOCHAT_MEETGATE_ASK_CONFIRMATION_P1};

/// The questions that wait for an answer, by the host's identifier. Those left at the end get a no.
class OpenQuestions {
public:
    OpenQuestions() = default;
    ~OpenQuestions()
    {
        for (const auto& [identifier, box] : m_boxes)
            closeMessageBox(box, MessageBoxResult::Alternate);
    }
    Q_DISABLE_COPY_MOVE(OpenQuestions)

    /// An earlier question with the same identifier stays open, but can no longer be found.
    void ask(qint64 identifier, const std::shared_ptr<OLMessageBox>& box, OLInvitationReply reply)
    {
        box->setMessageBoxCallback(
            [reply = std::move(reply)](MessageBoxResult result) { reply(result == MessageBoxResult::Default); });
        std::erase_if(m_boxes, [](const auto& entry) { return entry.second.expired(); });
        m_boxes[identifier] = box;
        box->showMessageBox();
    }

    std::shared_ptr<OLMessageBox> find(qint64 identifier) const
    {
        const auto found = m_boxes.find(identifier);
        return found == m_boxes.end() ? nullptr : found->second.lock();
    }

private:
    std::map<qint64, std::weak_ptr<OLMessageBox>> m_boxes;
};

class OLSessionInvitationUserInteractions final : public Object,
                                                  public OLUserInteractions,
                                                  public OLRemoteControlInvitationConfirmationDelegate,
                                                  public OLMeetingInvitationConfirmationDelegate,
                                                  public OLAudioCallInvitationConfirmationDelegate,
                                                  public OLVideoCallInvitationConfirmationDelegate,
                                                  public OLCancelInvitationConfirmationDelegate,
                                                  public OLSessionInvitationSenderDelegate,
                                                  public OLVantorForwardSessionRequestDelegate {
public:
    explicit OLSessionInvitationUserInteractions(std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

    /// Holds the view model, if there is one, and becomes its delegate.
    template <typename ViewModel>
    void adopt(std::shared_ptr<ViewModel> viewModel)
    {
        if (!viewModel)
            return;
        viewModel->delegate = weakFrom(this);
        m_viewModels.push_back(std::move(viewModel));
    }

    void confirmRemoteControlInvitation(const OLInvitation& invitation, OLInvitationReply replyCallback) override
    {
        const Question question{IDS_REMOTECONTROL_MEETGATE_TITLE_P1(invitation.displayName),
                                IDS_REMOTECONTROL_MEETGATE_ASK_CONFIRMATION_P1(invitation.displayName)};
        m_invitations.ask(invitation.confirmationId, invitationBox(question, invitation), std::move(replyCallback));
    }

    void confirmMeetingInvitation(const OLInvitation& invitation, OLInvitationReply replyCallback) override
    {
        const Question question{IDS_MEETING_MEETGATE_TITLE_P1(invitation.displayName),
                                IDS_MEETING_MEETGATE_ASK_CONFIRMATION_P1(invitation.displayName)};
        m_invitations.ask(invitation.confirmationId, invitationBox(question, invitation), std::move(replyCallback));
    }

    void confirmAudioCallInvitation(const OLCallInvitation& invitation, OLInvitationReply replyCallback) override
    {
        m_invitations.ask(invitation.confirmationId, invitationBox(audioCallTexts.question(invitation), invitation),
                          std::move(replyCallback));
    }

    void confirmVideoCallInvitation(const OLCallInvitation& invitation, bool shareVideoInitialState,
                                    OLVideoCallInvitationReply replyCallback) override
    {
        const auto box = invitationBox(videoCallTexts.question(invitation), invitation);
        box->setAdditionalCheckButtonTitle(IDS_VIDEOCHAT_SHARE_VIDEO);
        box->setAdditionalCheckButtonState(shareVideoInitialState);
        m_invitations.ask(invitation.confirmationId, box, [weakBox = std::weak_ptr(box), replyCallback](bool accepted) {
            const auto answered = weakBox.lock();
            replyCallback(accepted, answered && answered->additionalCheckButtonState());
        });
    }

    void cancelInvitationConfirmationWithConfirmationId(qint64 confirmationId) override
    {
        closeMessageBox(m_invitations.find(confirmationId), MessageBoxResult::Alternate);
    }

    void sessionInvitationTimedOutWithTitle(const QString& title, const QString& message) override
    {
        m_messageBoxFactory->newMessageBoxWithTitle(title, message)->showMessageBox();
    }

    void confirmForwardSessionRequestWithDisplayName(const QString& displayName, quint64 timerSeconds, qint64 dialogId,
                                                     OLInvitationReply replyCallback) override
    {
        const auto box = questionBox({IDS_FORWARD_SESSION_ASK_CONFIRMATION_TITLE_P1(displayName),
                                      IDS_FORWARD_SESSION_ASK_CONFIRMATION_MESSAGE_P1(displayName)},
                                     timerSeconds);
        box->setImage(icon(VantorIcon));
        m_forwardRequests.ask(dialogId, box, std::move(replyCallback));
    }

    void cancelForwardSessionRequestWithDialogId(qint64 dialogId) override
    {
        if (const auto box = m_forwardRequests.find(dialogId)) {
            box->setMessageBoxCallback(nullptr);
            box->closeMessageBox(MessageBoxResult::Alternate);
        }
    }

    void forwardSessionRequestError(OLVantorForwardSessionRequestError error) override
    {
        const auto box = m_messageBoxFactory->newMessageBoxWithError(
            {.errorDescription = IDS_ERROR, .recoverySuggestion = recoverySuggestion(error)});
        box->setImage(icon(VantorIcon));
        box->showMessageBox();
    }

private:
    std::shared_ptr<OLMessageBox> questionBox(const Question& question, quint64 timerSeconds) const
    {
        auto box = m_messageBoxFactory->newMessageBoxWithTitle(question.title, question.message);
        box->setDefaultButtonTitle(question.yes);
        box->setAlternateButtonTitle(question.no);
        box->setTimerButton(MessageBoxResult::Alternate);
        box->setTimerSeconds(static_cast<int>(std::min<quint64>(timerSeconds, std::numeric_limits<int>::max())));
        return box;
    }

    std::shared_ptr<OLMessageBox> invitationBox(const Question& question, const OLInvitation& invitation) const
    {
        auto box = questionBox(question, invitation.timerSeconds);
        box->setAccountId(invitation.accountId);
        box->setImageURL(invitation.accountPictureURL);
        box->setShouldLoadAccountImage(invitation.accountId != 0);
        return box;
    }

    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    /// Before the questions, so that the view models are still there for the last replies.
    std::vector<std::shared_ptr<void>> m_viewModels;
    OpenQuestions m_invitations;
    OpenQuestions m_forwardRequests;
};

} // namespace

std::shared_ptr<OLUserInteractions> OLSessionInvitationUserInteractionsFactory::newUserInteraction()
{
    const auto& host = m_viewModelFactoryComposition;
    auto interaction = make<OLSessionInvitationUserInteractions>(m_messageBoxFactory);

    interaction->adopt(host.cancelConfirmationViewModelFactory.newCancelInvitationConfirmationViewModel());
    interaction->adopt(host.audioCallConfirmationViewModelFactory.newAudioCallInvitationConfirmationViewModel());
    interaction->adopt(host.meetingConfirmationViewModelFactory.newMeetingInvitationConfirmationViewModel());
    interaction->adopt(
        host.remoteControlConfirmationViewModelFactory.newRemoteControlInvitationConfirmationViewModel());
    interaction->adopt(host.videoCallConfirmationViewModelFactory.newVideoCallInvitationConfirmationViewModel());

    interaction->adopt(
        host.audioCallSenderViewModelFactory.newAudioCallSessionInvitationSenderViewModel(audioCallFormats()));
    interaction->adopt(host.meetingSenderViewModelFactory.newMeetingSessionInvitationSenderViewModel(
        meetingFormats(m_meetingIncompatibleVersionMessageFormatP1)));
    interaction->adopt(host.remoteControlSenderViewModelFactory.newRemoteControlSessionInvitationSenderViewModel(
        remoteControlFormats()));
    interaction->adopt(
        host.videoCallSenderViewModelFactory.newVideoCallSessionInvitationSenderViewModel(videoCallFormats()));

    interaction->adopt(host.vantorForwardSessionViewModelFactory.newVantorForwardSessionRequestViewModel());
    return interaction;
}

} // namespace ol
