/*
 * Checks the questions asked when someone invites the user to a call, a meeting, remote control or
 * a forwarded session. A test calls the delegate that the interaction has set on a view model,
 * then answers, withdraws or lets time pass, and reads the replies in the order they were given. A
 * refusal, a timeout and the release of the interaction count as no; a withdrawn invitation does
 * too, whereas a withdrawn forwarding request gets no reply. Errors and timeouts of the user's own
 * invitations are shown as boxes as well.
 */
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "sessions/main_interactions/OLSessionInvitationUserInteractions.h"
#include "sessions/main_interactions/SessionInvitationTexts.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QCheckBox>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;

// The name contains tags and a placeholder of its own, so each message built from it also has to
// cope with text that could be taken for formatting.
const QString sender = u"<b>Tomas</b> %2"_s;

// Pairs a view model with the way to reach whoever listens to it, so a test can write
// audio->confirm... and play the part of the network.
template <typename ViewModel>
struct Speaker {
    auto factory() const
    {
        // Ignores its arguments and returns the same view model each time, which lets one lambda
        // fit factories with different parameters. The copied pointer keeps the view model alive.
        return [made = viewModel](const auto&...) { return made; };
    }
    // Returns a shared pointer to which the arrow is applied again, so the call lands on the
    // delegate and keeps it alive until the call ends. It is null until an interaction has set the
    // delegate.
    auto operator->() const { return viewModel->delegate.lock(); }

    const std::shared_ptr<ViewModel> viewModel = std::make_shared<ViewModel>();
};

class SessionInvitationTest : public UiTest {
protected:
    static std::shared_ptr<OLUserInteractions> interactionWith(OLSessionInvitationViewModelFactoryComposition host)
    {
        // The last argument is the message format for an incompatible version, which the test of
        // the senders expects to find again unfilled.
        return OLSessionInvitationUserInteractionsFactory(std::move(host), sample::messageBoxFactory(), u"Old %1"_s)
            .newUserInteraction();
    }

    // The timeout of 30 seconds matches the time by which the tests advance the clock to let a
    // question expire.
    static OLCallInvitation invitation(qint64 identifier = 7, bool activeCall = false, bool isCounter = false)
    {
        return {{.displayName = sender, .confirmationId = identifier, .accountId = 1002, .timerSeconds = 30},
                activeCall,
                isCounter};
    }

    OLInvitationReply reply()
    {
        return [this](bool accepted) { replies.append(accepted); };
    }

    // Comes first so that it outlives the interaction, which still sends replies when it is
    // released.
    QList<bool> replies;
    Speaker<OLCancelInvitationConfirmationViewModel> cancel;
    Speaker<OLAudioCallInvitationConfirmationViewModel> audio;
    Speaker<OLMeetingInvitationConfirmationViewModel> meeting;
    Speaker<OLRemoteControlInvitationConfirmationViewModel> control;
    Speaker<OLVideoCallInvitationConfirmationViewModel> video;
    Speaker<OLVantorForwardSessionRequestViewModel> forward;
    // Comes after the speakers, since their factories are read here. Tests may reset or replace
    // it.
    std::shared_ptr<OLUserInteractions> interaction = interactionWith({
        .cancelConfirmationViewModelFactory = {cancel.factory()},
        .audioCallConfirmationViewModelFactory = {audio.factory()},
        .meetingConfirmationViewModelFactory = {meeting.factory()},
        .remoteControlConfirmationViewModelFactory = {control.factory()},
        .videoCallConfirmationViewModelFactory = {video.factory()},
        .vantorForwardSessionViewModelFactory = {forward.factory()},
    });
};

TEST_F(SessionInvitationTest, EachKindAsksItsOwnQuestionAndRepliesWithTheAnswer)
{
    const auto audioCall = [&](bool active, bool counter) {
        return [=, this] { audio->confirmAudioCallInvitation(invitation(7, active, counter), reply()); };
    };
    const auto videoCall = [&](bool active, bool counter) {
        // Copies the two flags, because the closure is called long after videoCall() has returned.
        // The second answer, about sharing video, is dropped here and has a test of its own.
        return [=, this] {
            video->confirmVideoCallInvitation(invitation(7, active, counter), false,
                                              [this](bool accepted, bool) { replies.append(accepted); });
        };
    };
    // During an active call the question is whether to let someone join it, with Allow and
    // Decline. For audio this also wins over a counter invitation, as the row with both flags set
    // shows.
    const struct {
        std::function<void()> ask;
        Text<1> message;
        QString yes;
        QString no;
    } kinds[] = {
        {[&] { control->confirmRemoteControlInvitation(invitation(), reply()); },
         IDS_REMOTECONTROL_MEETGATE_ASK_CONFIRMATION_P1, IDS_JOIN, IDS_CANCEL},
        {[&] { meeting->confirmMeetingInvitation(invitation(), reply()); }, IDS_MEETING_MEETGATE_ASK_CONFIRMATION_P1,
         IDS_JOIN, IDS_CANCEL},
        {[&] { forward->confirmForwardSessionRequestWithDisplayName(sender, 30, 7, reply()); },
         IDS_FORWARD_SESSION_ASK_CONFIRMATION_MESSAGE_P1, IDS_JOIN, IDS_CANCEL},
        {audioCall(false, false), IDS_AUDIOCALL_MEETGATE_ASK_CONFIRMATION_P1, IDS_ACCEPT, IDS_CANCEL},
        {audioCall(false, true), IDS_AUDIOCALL_MEETGATE_ASK_COUNTERINVITE_P1, IDS_ACCEPT, IDS_CANCEL},
        {audioCall(true, true), IDS_AUDIOCALL_MEETGATE_ASK_INVITE_P1, IDS_ALLOW, IDS_DECLINE},
        {videoCall(false, false), IDS_VIDEOCHAT_MEETGATE_ASK_CONFIRMATION_P1, IDS_ACCEPT, IDS_CANCEL},
        {videoCall(false, true), IDS_VIDEOCHAT_MEETGATE_ASK_COUNTERINVITE_P1, IDS_ACCEPT, IDS_CANCEL},
        {videoCall(true, false), IDS_VIDEOCHAT_MEETGATE_ASK_INVITE_P1, IDS_ALLOW, IDS_DECLINE},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.message.identifier);
        replies.clear();
        kind.ask();
        EXPECT_EQ(shownBox().message, kind.message(sender));
        shownBox().press(kind.yes);
        kind.ask();
        shownBox().press(kind.no);
        // Each kind is asked four times and answered by yes, no, Escape and 30 seconds of silence,
        // which gives one true and three false.
        kind.ask();
        shownBox().pressEscape();
        kind.ask();
        desktop->advance(30s);
        EXPECT_EQ(replies, (QList{true, false, false, false}));
    }
}

TEST_F(SessionInvitationTest, AVideoCallRepliesWithTheCheckBoxAsItIsAtTheAnswer)
{
    // Puts both values of an answer into one list, so each reply takes two places: accepted, then
    // share video.
    const auto replyBoth = [&](bool accepted, bool shareVideo) { replies << accepted << shareVideo; };
    video->confirmVideoCallInvitation(invitation(), false, replyBoth);
    click(shownBox().checkBox());
    shownBox().pressDefault();
    // The box starts ticked this time and is left alone. Its state is passed on even though the
    // call is refused, hence false, true.
    video->confirmVideoCallInvitation(invitation(), true, replyBoth);
    shownBox().press(IDS_CANCEL);
    EXPECT_EQ(replies, (QList{true, true, false, true}));
}

TEST_F(SessionInvitationTest, AWithdrawalClosesOnlyItsOwnKindAndOnlyAnInvitationIsAnswered)
{
    meeting->confirmMeetingInvitation(invitation(7), reply());
    const ShownBox invited = shownBox();
    // Both questions have number 7 on purpose: forwarding requests and invitations are numbered
    // separately, so a withdrawal must not reach across.
    forward->confirmForwardSessionRequestWithDisplayName(sender, 30, 7, reply());
    // Nothing has number 8, so neither call may close a box.
    cancel->cancelInvitationConfirmationWithConfirmationId(8);
    forward->cancelForwardSessionRequestWithDialogId(8);
    EXPECT_EQ(shownBoxes().size(), 2);

    forward->cancelForwardSessionRequestWithDialogId(7);
    EXPECT_EQ(shownBoxes().size(), 1);
    EXPECT_TRUE(invited.isOpen());
    // A withdrawn forwarding request closes without calling its reply.
    EXPECT_TRUE(replies.isEmpty());

    cancel->cancelInvitationConfirmationWithConfirmationId(7);
    cancel->cancelInvitationConfirmationWithConfirmationId(7);
    // Twice the timeout passes, so a timer left running by either closed box would have added a
    // second reply by now.
    desktop->advance(60s);
    EXPECT_TRUE(shownBoxes().isEmpty());
    EXPECT_EQ(replies, QList{false});
}

TEST_F(SessionInvitationTest, ARepeatedIdentifierWithdrawsTheNewerQuestion)
{
    meeting->confirmMeetingInvitation(invitation(7), reply());
    const ShownBox older = shownBox();
    control->confirmRemoteControlInvitation(invitation(7), reply());
    cancel->cancelInvitationConfirmationWithConfirmationId(7);
    EXPECT_EQ(shownBoxes().size(), 1);
    // The newer question was withdrawn and answered false. The older one has the same number but
    // is still open and can be accepted, giving false, then true.
    older.pressDefault();
    EXPECT_EQ(replies, (QList{false, true}));
}

TEST_F(SessionInvitationTest, ItsReleaseDeclinesWhatIsStillOpen)
{
    meeting->confirmMeetingInvitation(invitation(), reply());
    // The timeout is the largest number of seconds the type can hold, so converting it to
    // milliseconds would no longer fit. The question is declined by the release like the other.
    forward->confirmForwardSessionRequestWithDisplayName(sender, std::numeric_limits<quint64>::max(), 1, reply());
    interaction.reset();
    EXPECT_TRUE(shownBoxes().isEmpty());
    EXPECT_EQ(replies, (QList{false, false}));
}

TEST_F(SessionInvitationTest, EachForwardingErrorHasItsAdviceAndAnUnknownOneTheGeneral)
{
    // The position in the list is the number of the error, so the order matters. Number 6 is
    // expected to get the same text as number 1.
    const QStringList advice{IDS_FORWARD_SESSION_ALREADY_CONNECTED,   IDS_FORWARD_SESSION_INTERNAL_ERROR,
                             IDS_FORWARD_SESSION_CONNECTION_LAN_ONLY, IDS_FORWARD_SESSION_CONNECTION_NOT_ALLOWED,
                             IDS_FORWARD_SESSION_INVALID_ID,          IDS_FORWARD_SESSION_OWN_ID,
                             IDS_FORWARD_SESSION_INTERNAL_ERROR};
    for (int number = 0; number < advice.size(); ++number) {
        forward->forwardSessionRequestError(static_cast<OLVantorForwardSessionRequestError>(number));
        EXPECT_EQ(shownBox().message, advice[number]);
        // Closing each box keeps the next shownBox() from finding the previous one.
        shownBox().pressDefault();
    }
}

TEST_F(SessionInvitationTest, SendersGetUnfilledFormatsAndTheirTimeoutIsShown)
{
    // One view model serves both kinds of sender; the formats handed to the factory are what tells
    // them apart.
    Speaker<OLSessionInvitationSenderViewModel> inviter;
    QList<OLSessionInvitationSenderFormats> given;
    const auto newSender = [&](const OLSessionInvitationSenderFormats& formats) {
        given.append(formats);
        return inviter.viewModel;
    };
    // Replaces the interaction of the fixture, which is released once the new one has been made.
    interaction =
        interactionWith({.meetingSenderViewModelFactory = {newSender}, .videoCallSenderViewModelFactory = {newSender}});

    // Both senders are created together with the interaction, meeting first and video call second,
    // before anyone is invited.
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given[0].incompatibleVersionMessageFormatP1, u"Old %1"_s);
    EXPECT_TRUE(given[0].timeoutTitleFormatP1.contains(u"%1"_s));
    // A meeting has no message for a busy invitee, so the field is empty and not just blank text.
    // A video call has one, with its placeholder still open.
    EXPECT_FALSE(given[0].inviteeBusyMessageFormatP1);
    EXPECT_TRUE(given[1].inviteeBusyMessageFormatP1.value_or(QString()).contains(u"%1"_s));

    inviter->sessionInvitationTimedOutWithTitle(u"Meeting"_s, u"Nobody came."_s);
    EXPECT_EQ(shownBox().title, u"Meeting"_s);
    EXPECT_EQ(shownBox().message, u"Nobody came."_s);
}

} // namespace
} // namespace ol::test
