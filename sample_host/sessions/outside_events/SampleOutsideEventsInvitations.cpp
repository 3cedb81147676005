/*
 * Causes incoming invitations, forwarded sessions and the timeouts of invitations the user has
 * sent. The factories of one composition share an `Inbox`, which numbers each incoming request,
 * remembers it while it waits and turns the answer into a text and, on acceptance, an
 * `invitationAccepted` event. An action first takes an invitation from the inbox and then asks for
 * the reply to that same invitation, since the two are matched by number. Withdrawing takes the
 * newest number, whatever kind of request it belongs to. Sent invitations bypass the inbox.
 */
#include "foundation/Strings.h"
#include "foundation/Text.h"
#include "sample_host/sessions/outside_events/Offering.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {
namespace {

using Group = OutsideEvent::Group;
using Invitation = SampleOutsideEvents::Invitation;

constexpr quint64 secondsToAnswer = 30;

struct Sender {
    QString name;
    quint64 accountId;
};

const Sender tomas{u"Tomas Lind"_s, 1017};
const Sender ines{u"Ines Duarte"_s, 1016};

/// Numbers what comes in, so that the newest can be withdrawn. Invitations and forwarded sessions count together.
class Inbox {
public:
    explicit Inbox(SampleOutsideEvents* events)
        : m_events(events)
    {
    }

    // Makes an invitation and records it as waiting. Numbers start at 1 and are not reused: if a
    // call gets 1 and a forwarded session 2, the next request gets 3 even after both were
    // answered.
    OLCallInvitation from(const Sender& sender)
    {
        m_waiting.append(++m_lastNumber);
        return {{.displayName = outsideText(sender.name),
                 .accountPictureURL = u"https://pictures.example.com/"_s,
                 .confirmationId = m_lastNumber,
                 .accountId = sender.accountId,
                 .timerSeconds = secondsToAnswer}};
    }

    /// The events own the inbox, so it is there for as long as they are.
    OLInvitationReply replyTo(const OLInvitation& invitation, Invitation kind)
    {
        // `invitation` is copied as its `OLInvitation` part, which is enough, as only the number
        // and the name are needed later.
        return answeredOnce(weakCallback(m_events, [this, invitation, kind](bool accepted) {
            // If the invitation was withdrawn before the answer came, its number is no longer in
            // the list and `removeOne` changes nothing.
            m_waiting.removeOne(invitation.confirmationId);
            const QString answer = accepted ? u"You said yes to %1."_s : u"%1 was told no."_s;
            m_events->outcome.set(answer.arg(invitation.displayName));
            // Posted last, after the number is gone and `outcome` is set. A host that listens can
            // then start the session and put its own text in `outcome` without having it
            // overwritten.
            if (accepted)
                m_events->invitationAccepted.post(kind, invitation.displayName);
        }));
    }

    // Needs the forwarding delegate from its caller, and finds the one for the other invitations
    // through `cancelViewModel`. With nothing waiting it only says so.
    void withdrawNewest(OLVantorForwardSessionRequestDelegate& forwards)
    {
        if (m_waiting.isEmpty()) {
            m_events->outcome.set(u"No invitation is waiting."_s);
            return;
        }
        // The list is in order of arrival, so the last number is the newest. With 1, 2 and 3
        // waiting and 3 already answered, this takes 2.
        const qint64 number = m_waiting.takeLast();
        // The inbox doesn't record which kind a number belongs to, so both delegates are told to
        // cancel it. Numbers are shared across kinds, so at most one dialog can match.
        forwards.cancelForwardSessionRequestWithDialogId(number);
        const auto viewModel = cancelViewModel.lock();
        // Both the view model and its delegate are weak and may be missing. In that case only the
        // forwarding delegate is told, and the number still counts as withdrawn.
        if (const auto invitations = viewModel ? viewModel->delegate.lock() : nullptr)
            invitations->cancelInvitationConfirmationWithConfirmationId(number);
        m_events->outcome.set(u"The invitation was withdrawn."_s);
    }

    // Set when the edition makes the view model for cancelling, and empty until then. Weak, so
    // that the inbox does not keep it alive.
    std::weak_ptr<OLCancelInvitationConfirmationViewModel> cancelViewModel;

private:
    // A bare pointer, because the events own the inbox and an owning pointer back would keep both
    // alive for good.
    SampleOutsideEvents* const m_events;
    QList<qint64> m_waiting;
    qint64 m_lastNumber = 0;
};

void offerAudioCalls(SampleOutsideEvents& events, const std::shared_ptr<Inbox>& inbox,
                     const std::shared_ptr<OLAudioCallInvitationConfirmationViewModel>& viewModel)
{
    // The three buttons differ only in these flags. The inner lambda captures by value because it
    // runs at a press, long after this function has returned.
    const auto offerCall = [&](const QString& title, bool activeCall, bool isCounterInvitation) {
        offer(events, Group::Invitations, title, viewModel, [=](auto& delegate) {
            OLCallInvitation call = inbox->from(ines);
            call.activeCall = activeCall;
            call.isCounterInvitation = isCounterInvitation;
            delegate.confirmAudioCallInvitation(call, inbox->replyTo(call, Invitation::AudioCall));
        });
    };
    offerCall(u"Audio call"_s, false, false);
    offerCall(u"Call during a call"_s, true, false);
    offerCall(u"Into someone's call"_s, false, true);
}

void offerVideoCall(SampleOutsideEvents& events, const std::shared_ptr<Inbox>& inbox,
                    const std::shared_ptr<OLVideoCallInvitationConfirmationViewModel>& viewModel)
{
    offer(events, Group::Invitations, u"Video call"_s, viewModel, [&events, inbox](auto& delegate) {
        const OLCallInvitation call = inbox->from(ines);
        const auto reply = inbox->replyTo(call, Invitation::VideoCall);
        // This dialog answers with two values, while an inbox reply takes one, so the reply is
        // wrapped in a callback that passes on the first.
        delegate.confirmVideoCallInvitation(call, true,
                                            weakCallback(&events, [&events, reply](bool accepted, bool shareVideo) {
                                                // Must come before the camera text: the reply sets
                                                // `outcome`, and the next step appends to it. The
                                                // result reads "You said yes to", the name, then
                                                // "Your camera is on." In the other order the reply
                                                // would wipe out the addition.
                                                reply(accepted);
                                                if (accepted && shareVideo)
                                                    events.outcome.set(events.outcome() + u" Your camera is on."_s);
                                            }));
    });
}

void offerForwardedSessions(SampleOutsideEvents& events, const std::shared_ptr<Inbox>& inbox,
                            const std::shared_ptr<OLVantorForwardSessionRequestViewModel>& viewModel)
{
    offer(events, Group::Invitations, u"Forwarded session"_s, viewModel, [inbox](auto& delegate) {
        const OLInvitation request = inbox->from(tomas);
        // The forwarding delegate takes single fields, not an invitation. The number goes along as
        // the dialog's id, and `withdrawNewest` later cancels by it.
        delegate.confirmForwardSessionRequestWithDisplayName(request.displayName, request.timerSeconds,
                                                             request.confirmationId,
                                                             inbox->replyTo(request, Invitation::ForwardedSession));
    });
    // Reports an error without taking anything from the inbox, so there is nothing to answer or
    // withdraw afterwards.
    offer(events, Group::Invitations, u"Forwarding fails"_s, viewModel,
          [](auto& delegate) { delegate.forwardSessionRequestError(OLVantorForwardSessionRequestError::LanOnly); });
    // Belongs to the forwarding view model because `withdrawNewest` needs that delegate, yet it
    // withdraws calls and meetings too.
    offer(events, Group::Invitations, u"Withdraw the newest"_s, viewModel,
          [inbox](auto& delegate) { inbox->withdrawNewest(delegate); });
}

/// Its button has an invitation of the user's run out.
OLSessionInvitationViewModelFactoryComposition::NewSender senderFactory(SampleOutsideEvents* events,
                                                                        const QString& title)
{
    // The factory holds a shared reference to the events, so they live at least as long as it
    // does. `formats` is copied into the action, since the texts are filled in only at a press.
    return [held = sharedFrom(events), title](const OLSessionInvitationSenderFormats& formats) {
        auto viewModel = make<OLSessionInvitationSenderViewModel>();
        offer(*held, Group::SentInvitations, title, viewModel, [formats](auto& delegate) {
            const QStringList invitee{u"Wen Zhao"_outside};
            delegate.sessionInvitationTimedOutWithTitle(fillPlaceholders(formats.timeoutTitleFormatP1, invitee),
                                                        fillPlaceholders(formats.timeoutMessageFormatP1, invitee));
        });
        return viewModel;
    };
}

} // namespace

OLSessionInvitationViewModelFactoryComposition SampleOutsideEvents::sessionInvitationViewModelFactoryComposition()
{
    // One inbox for each call of this method, shared by the factories below, so that numbers run
    // on across all kinds. A separate inbox for each factory would give out the same number more
    // than once.
    const auto inbox = std::make_shared<Inbox>(this);
    // Adapts a function that takes the events, the inbox and a view model to the two parameters
    // that `offering` calls with.
    const auto withInbox = [inbox](auto offerEvents) {
        return [=](SampleOutsideEvents& events, const auto& viewModel) { offerEvents(events, inbox, viewModel); };
    };
    // Meetings and remote control differ only in the title, the kind and the delegate's method, so
    // that method is passed as a member pointer, `confirm`, and called on whichever delegate the
    // view model has.
    const auto offerSession = [inbox](const QString& title, Invitation kind, auto confirm) {
        return [=](SampleOutsideEvents& events, const auto& viewModel) {
            offer(events, Group::Invitations, title, viewModel, [=](auto& delegate) {
                const OLInvitation invitation = inbox->from(tomas);
                (delegate.*confirm)(invitation, inbox->replyTo(invitation, kind));
            });
        };
    };

    // The factory for cancelling offers no button. It only stores its view model in the inbox,
    // where `withdrawNewest` looks for it.
    return {
        .cancelConfirmationViewModelFactory = {offering<OLCancelInvitationConfirmationViewModel>(
            this, [inbox](SampleOutsideEvents&, const auto& viewModel) { inbox->cancelViewModel = viewModel; })},
        .audioCallConfirmationViewModelFactory = {offering<OLAudioCallInvitationConfirmationViewModel>(
            this, withInbox(offerAudioCalls))},
        .meetingConfirmationViewModelFactory = {offering<OLMeetingInvitationConfirmationViewModel>(
            this, offerSession(u"Meeting"_s, Invitation::Meeting,
                               &OLMeetingInvitationConfirmationDelegate::confirmMeetingInvitation))},
        .remoteControlConfirmationViewModelFactory = {offering<OLRemoteControlInvitationConfirmationViewModel>(
            this, offerSession(u"Remote control"_s, Invitation::RemoteControl,
                               &OLRemoteControlInvitationConfirmationDelegate::confirmRemoteControlInvitation))},
        .videoCallConfirmationViewModelFactory = {offering<OLVideoCallInvitationConfirmationViewModel>(
            this, withInbox(offerVideoCall))},
        .audioCallSenderViewModelFactory = {senderFactory(this, u"Your audio call"_s)},
        .meetingSenderViewModelFactory = {senderFactory(this, u"Your meeting"_s)},
        .remoteControlSenderViewModelFactory = {senderFactory(this, u"Your session"_s)},
        .videoCallSenderViewModelFactory = {senderFactory(this, u"Your video call"_s)},
        .vantorForwardSessionViewModelFactory = {offering<OLVantorForwardSessionRequestViewModel>(
            this, withInbox(offerForwardedSessions))},
    };
}

} // namespace ol::sample
