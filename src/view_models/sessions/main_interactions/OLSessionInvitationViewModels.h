#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

/// An invitation that waits for the user's answer.
struct OLInvitation {
    QString displayName;
    std::optional<QString> accountPictureURL;
    /// By which it can be withdrawn.
    qint64 confirmationId = 0;
    /// 0 for a sender without an account.
    quint64 accountId = 0;
    /// After these it is declined. 0 waits for ever.
    quint64 timerSeconds = 0;
};

struct OLCallInvitation : OLInvitation {
    /// The user is in a call, and is asked to let the sender in.
    bool activeCall = false;
    /// The sender answers a call by inviting the user into their own. Does not count during an active call.
    bool isCounterInvitation = false;
};

/// Called once. An invitation that is withdrawn or runs out is not accepted.
using OLInvitationReply = Callback<void(bool accepted)>;
using OLVideoCallInvitationReply = Callback<void(bool accepted, bool shareVideo)>;

class OLRemoteControlInvitationConfirmationDelegate {
public:
    virtual ~OLRemoteControlInvitationConfirmationDelegate() = default;

    virtual void confirmRemoteControlInvitation(const OLInvitation& invitation, OLInvitationReply replyCallback) = 0;
};

class OLMeetingInvitationConfirmationDelegate {
public:
    virtual ~OLMeetingInvitationConfirmationDelegate() = default;

    virtual void confirmMeetingInvitation(const OLInvitation& invitation, OLInvitationReply replyCallback) = 0;
};

class OLAudioCallInvitationConfirmationDelegate {
public:
    virtual ~OLAudioCallInvitationConfirmationDelegate() = default;

    virtual void confirmAudioCallInvitation(const OLCallInvitation& invitation, OLInvitationReply replyCallback) = 0;
};

class OLVideoCallInvitationConfirmationDelegate {
public:
    virtual ~OLVideoCallInvitationConfirmationDelegate() = default;

    virtual void confirmVideoCallInvitation(const OLCallInvitation& invitation, bool shareVideoInitialState,
                                            OLVideoCallInvitationReply replyCallback) = 0;
};

class OLCancelInvitationConfirmationDelegate {
public:
    virtual ~OLCancelInvitationConfirmationDelegate() = default;

    /// An identifier that is not being asked about is ignored.
    virtual void cancelInvitationConfirmationWithConfirmationId(qint64 confirmationId) = 0;
};

class OLSessionInvitationSenderDelegate {
public:
    virtual ~OLSessionInvitationSenderDelegate() = default;

    virtual void sessionInvitationTimedOutWithTitle(const QString& title, const QString& message) = 0;
};

enum class OLVantorForwardSessionRequestError {
    AlreadyConnected = 0,
    Internal = 1,
    LanOnly = 2,
    NotAllowed = 3,
    InvalidId = 4,
    OwnId = 5,
};

class OLVantorForwardSessionRequestDelegate {
public:
    virtual ~OLVantorForwardSessionRequestDelegate() = default;

    /// Dialog identifiers have nothing to do with the confirmation identifiers of invitations.
    virtual void confirmForwardSessionRequestWithDisplayName(const QString& displayName, quint64 timerSeconds,
                                                             qint64 dialogId, OLInvitationReply replyCallback) = 0;
    /// Unlike a withdrawn invitation, a withdrawn request gets no reply.
    virtual void cancelForwardSessionRequestWithDialogId(qint64 dialogId) = 0;
    virtual void forwardSessionRequestError(OLVantorForwardSessionRequestError error) = 0;
};

// The view models take no commands: each only speaks to its delegate.
using OLRemoteControlInvitationConfirmationViewModel =
    DelegatingViewModel<OLRemoteControlInvitationConfirmationDelegate>;
using OLMeetingInvitationConfirmationViewModel = DelegatingViewModel<OLMeetingInvitationConfirmationDelegate>;
using OLAudioCallInvitationConfirmationViewModel = DelegatingViewModel<OLAudioCallInvitationConfirmationDelegate>;
using OLVideoCallInvitationConfirmationViewModel = DelegatingViewModel<OLVideoCallInvitationConfirmationDelegate>;
using OLCancelInvitationConfirmationViewModel = DelegatingViewModel<OLCancelInvitationConfirmationDelegate>;
using OLSessionInvitationSenderViewModel = DelegatingViewModel<OLSessionInvitationSenderDelegate>;
using OLVantorForwardSessionRequestViewModel = DelegatingViewModel<OLVantorForwardSessionRequestDelegate>;

/// What a host says about an invitation that the user has sent. The texts are translated but not filled in: "%1"
/// stands for the name of the person invited. Fill them with `fillPlaceholders(format, {name})`.
struct OLSessionInvitationSenderFormats {
    QString invitationSentFormatP1;
    /// That of a call has no placeholder.
    QString timeoutTitleFormatP1;
    QString timeoutMessageFormatP1;
    QString inviteeRejectedMessageFormatP1;
    QString masterRejectedMessageFormatP1;
    QString notAllowedToJoinMessageFormatP1;
    QString notSupportedFeatureMessageFormatP1;
    QString incompatibleVersionMessageFormatP1;
    /// Only for calls.
    std::optional<QString> inviteeBusyMessageFormatP1;
};

/// Whatever is left empty is a kind of invitation that the host does not have.
struct OLSessionInvitationViewModelFactoryComposition {
    template <typename ViewModel>
    using New = Callback<std::shared_ptr<ViewModel>()>;
    using NewSender =
        Callback<std::shared_ptr<OLSessionInvitationSenderViewModel>(const OLSessionInvitationSenderFormats&)>;

    struct {
        New<OLCancelInvitationConfirmationViewModel> newCancelInvitationConfirmationViewModel;
    } cancelConfirmationViewModelFactory;
    struct {
        New<OLAudioCallInvitationConfirmationViewModel> newAudioCallInvitationConfirmationViewModel;
    } audioCallConfirmationViewModelFactory;
    struct {
        New<OLMeetingInvitationConfirmationViewModel> newMeetingInvitationConfirmationViewModel;
    } meetingConfirmationViewModelFactory;
    struct {
        New<OLRemoteControlInvitationConfirmationViewModel> newRemoteControlInvitationConfirmationViewModel;
    } remoteControlConfirmationViewModelFactory;
    struct {
        New<OLVideoCallInvitationConfirmationViewModel> newVideoCallInvitationConfirmationViewModel;
    } videoCallConfirmationViewModelFactory;
    struct {
        NewSender newAudioCallSessionInvitationSenderViewModel;
    } audioCallSenderViewModelFactory;
    struct {
        NewSender newMeetingSessionInvitationSenderViewModel;
    } meetingSenderViewModelFactory;
    struct {
        NewSender newRemoteControlSessionInvitationSenderViewModel;
    } remoteControlSenderViewModelFactory;
    struct {
        NewSender newVideoCallSessionInvitationSenderViewModel;
    } videoCallSenderViewModelFactory;
    struct {
        New<OLVantorForwardSessionRequestViewModel> newVantorForwardSessionRequestViewModel;
    } vantorForwardSessionViewModelFactory;
};

} // namespace ol
