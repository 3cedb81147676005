/*
 * Builds the sample invitation mails and sends them by opening a mailto address. Each function in
 * the unnamed namespace composes a caption, subject and text for one kind of invitation, and the
 * factory at the end hands these functions out. The view model keeps the three as observable
 * values, and `sendMail` reads subject and text only when it is called, so changes made until then
 * are sent.
 */
#include "sample_host/ui_base/SampleMailInvitation.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Strings.h"
#include "foundation/Text.h"

#include <QLocale>
#include <QUrl>

namespace ol::sample {
namespace {

using Invitation = OLMailInvitationViewModelFactory::Invitation;

Invitation tellAFriend()
{
    return std::make_shared<SampleMailInvitationViewModel>(
        u"Tell a friend"_s, u"Have a look at Orvalink"_s,
        u"Hello,\n\nI use Orvalink to reach my computers and to help others with theirs. You might like it too:\n\nhttps://www.example.com"_s);
}

Invitation remoteControl()
{
    return std::make_shared<SampleMailInvitationViewModel>(
        u"Invite to remote control"_s, u"Let me help you with your computer"_s,
        u"Hello,\n\nPlease start Helpora and tell me the identifier and password that it shows:\n\nhttps://www.example.com/helpora"_s);
}

Invitation meeting(const OLMeetingInvitation& details)
{
    // This entry ends in a line break and the join adds another, which leaves a blank line before
    // the details.
    QStringList lines{u"Hello,\n\nYou are invited to a meeting.\n"_s};
    // A meeting without a valid start gets no such line. The end shows only its time, as the start
    // already gives the date.
    if (details.start.isValid()) {
        const QLocale locale;
        lines << u"When: %1 to %2"_s.arg(locale.toString(details.start, QLocale::ShortFormat),
                                         locale.toString(details.end.time(), QLocale::ShortFormat));
    }
    lines << u"Meeting identifier: %1"_s.arg(details.meetingId);
    if (!details.meetingPassword.isEmpty())
        lines << u"Password: %1"_s.arg(details.meetingPassword);
    if (!details.confcall.isEmpty())
        lines << u"\nTo join by phone:\n%1"_s.arg(details.confcall);
    return std::make_shared<SampleMailInvitationViewModel>(u"Invite to a meeting"_s, details.subject,
                                                           lines.join(u'\n'));
}

Invitation serviceCase(const OLServiceCaseInvitation& details)
{
    // The host is the first value for the format and the identifier the second.
    const QString address = fillPlaceholders(details.sessionCodeFormatP2, {u"join.example.com"_s, details.promptaidId});
    // The mail has to carry the address in any case: a text with `%1` gets it at that place,
    // another gets it at the end after a blank line.
    const bool hasPlaceForAddress = details.defaultText.contains(u"%1");
    const QString text = hasPlaceForAddress ? fillPlaceholders(details.defaultText, {address})
                                            : details.defaultText + u"\n\n"_s + address;
    return std::make_shared<SampleMailInvitationViewModel>(details.caption, details.defaultSubject, text,
                                                           details.customerEmail);
}

Invitation conferenceCall(const QString& callSubject, const QString& confcall)
{
    return std::make_shared<SampleMailInvitationViewModel>(
        u"Invite to a conference call"_s, callSubject,
        u"Hello,\n\nYou are invited to a conference call.\n\n%1"_s.arg(confcall));
}

} // namespace

SampleMailInvitationViewModel::SampleMailInvitationViewModel(const QString& windowCaption,
                                                             const QString& defaultSubject, const QString& defaultText,
                                                             QString recipient)
    : m_recipient(std::move(recipient))
{
    caption.set(windowCaption);
    subject.set(defaultSubject);
    text.set(defaultText);
}

void SampleMailInvitationViewModel::sendMail()
{
    // Line breaks in a mailto body are written as CR LF. The change is made on a copy, so the text
    // on display stays as it is.
    const QString body = QString(text.get()).replace(u'\n', u"\r\n"_s);
    // Each part is encoded by itself, so that its characters cannot be taken for separators: the
    // subject `Q&A` becomes `Q%26A` instead of starting a new field. The `@` of the recipient is
    // left as it is. Without a recipient the address begins `mailto:?subject=`.
    const QByteArray address = "mailto:" + QUrl::toPercentEncoding(m_recipient, "@") + "?subject="
                               + QUrl::toPercentEncoding(subject.get()) + "&body=" + QUrl::toPercentEncoding(body);
    // The parts are already percent-encoded, so the address is parsed as encoded text.
    Desktop::current().openURL(QUrl::fromEncoded(address));
}

OLMailInvitationViewModelFactory mailInvitationViewModelFactory()
{
    return {
        .newTellAFriendViewModel = tellAFriend,
        .newRemoteControlInvitationViewModel = remoteControl,
        .newMeetingInvitationViewModelWithMeetingId = meeting,
        .newServiceCaseInvitationViewModelWithPromptaidId = serviceCase,
        .newConferenceCallInvitationViewModelWithCallSubject = conferenceCall,
    };
}

} // namespace ol::sample
