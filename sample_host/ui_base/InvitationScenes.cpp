/*
 * Registers two scenes that show the invitation window, filled by view models from the sample mail
 * factory. The first passes a view model alone; the second also passes a callback for the text
 * message choice, which only puts an alert sheet on the invitation's window.
 */
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleMailInvitation.h"
#include "ui_base/invitation/OLInviteParticipantsWindowController.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol::sample {
namespace {

void showMail(Stage& stage)
{
    // Counted from today, so that the meeting lies ahead whenever the scene runs. It lasts 3600
    // seconds, from ten to eleven.
    const QDateTime start(QDate::currentDate().addDays(1), QTime(10, 0));
    stage.show(make<OLInviteParticipantsWindowController>(
        mailInvitationViewModelFactory().newMeetingInvitationViewModelWithMeetingId(
            {.meetingId = u"m48-291-530"_s,
             .meetingPassword = u"harbour7"_s,
             .subject = u"Weekly planning"_outside,
             .start = start,
             .end = start.addSecs(3600)})));
}

void showMailOrTextMessage(Stage& stage)
{
    // Gets the controller as an argument, since the lambda is built before the controller exists
    // and so cannot capture it.
    const auto sendTextMessage = [](const std::shared_ptr<OLInviteParticipantsWindowController>& invitation) {
        OLAlert{.messageText = u"A text message was chosen"_s,
                .informativeText = u"The host asks for the phone number here."_outside}
            .beginSheet(invitation->window());
    };
    stage.show(make<OLInviteParticipantsWindowController>(
        mailInvitationViewModelFactory().newRemoteControlInvitationViewModel(), sendTextMessage));
}

const Scenes scenes{
    {u"ui_base/invitation/mail"_s, showMail},
    {u"ui_base/invitation/mail_or_text_message"_s, showMailOrTextMessage},
};

} // namespace
} // namespace ol::sample
