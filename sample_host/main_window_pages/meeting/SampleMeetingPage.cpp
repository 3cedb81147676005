/*
 * Plays the part of a meeting service with no network behind it. Starting and joining both answer
 * through respond() and end in enter(), which announces the meeting. One object serves the host,
 * join and recent-meetings view models, so a meeting joined through one shows up in the list of
 * another.
 */
#include "sample_host/main_window_pages/meeting/SampleMeetingPage.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Strings.h"
#include "sample_host/dialogs/meetings/SampleMeetings.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/SampleMailInvitation.h"

#include <QRegularExpression>

namespace ol::sample {
namespace {

/// "M 12345678" gives "m12-345-678".
std::optional<QString> wellFormed(QString identifier)
{
    static const QRegularExpression spacing(uR"([\s-])"_s);
    static const QRegularExpression form(uR"(^[mM]([0-9]{2})([0-9]{3})([0-9]{3})$)"_s);

    // Spaces and hyphens are removed wherever they stand, so "m1234 5678" and "M12-345-678" both
    // give "m12-345-678". Seven digits, or a missing "m", give no result. Having one spelling lets
    // identifiers be compared as plain strings.
    const QRegularExpressionMatch match = form.match(identifier.remove(spacing));
    if (!match.hasMatch())
        return std::nullopt;
    return u"m%1-%2-%3"_s.arg(match.captured(1), match.captured(2), match.captured(3));
}

} // namespace

SampleMeetingService::SampleMeetingService(Reader<bool> isLoggedIn)
    : m_isLoggedIn(std::move(isLoggedIn))
{
    participantName.set(SampleAccount::userName);
    itemList.set({u"m58-203-914"_s, u"m17-660-425"_s, u"m90-318-772"_s});
}

void SampleMeetingService::didConstruct()
{
    observe(this, m_isLoggedIn, [this](bool isSignedIn) { isAccountLoggedIn.set(isSignedIn); });
    // The four switches change together with `isOnline`, so the page never offers only some of
    // them because of the network.
    observe(this, isOnline, [this](bool online) {
        for (auto* enabled :
             {&hostMeetingsEnabled, &configMeetingsEnabled, &phoneConferenceEnabled, &joinMeetingEnabled})
            enabled->set(online);
    });
}

OLMainWindowMeetingViewModelComposition SampleMeetingService::composition()
{
    // The factories capture a shared pointer to this service and return it on each call. A
    // composition therefore keeps the service alive.
    const auto self = [service = sharedFrom(this)] { return service; };
    return {
        .hostMeetingViewModelFactory = {self},
        .joinMeetingViewModelFactory = {self},
        .mruMeetingViewModelFactory = {self},
        .conferenceCallViewModelFactory = conferenceCallViewModelFactory(),
        .scheduledMeetingViewModelFactory = scheduledMeetingViewModelFactory(),
        .mailInvitationViewModelFactory = mailInvitationViewModelFactory(),
    };
}

void SampleMeetingService::startPresentationMeeting(Completion completion)
{
    start(u"Your presentation has started"_s, completion);
}

void SampleMeetingService::startVideoChat(Completion completion)
{
    start(u"Your video call has started"_s, completion);
}

void SampleMeetingService::start(const QString& title, const Completion& completion)
{
    respond(this, [this, title, completion] {
        // The network is checked when the answer is given, not when the meeting was asked for.
        // Going offline in between still ends in the error.
        if (!isOnline()) {
            completion(Error{.errorDescription = u"The meeting could not start"_outside,
                             .recoverySuggestion = u"Check your network, then try again."_outside});
            return;
        }
        constexpr int firstNumber = 407;
        // The last group counts on from the meetings already started: the first is m48-291-407,
        // the second m48-291-408.
        const QString identifier = u"m48-291-%1"_s.arg(firstNumber + m_started.size());
        // The identifier is stored before enter() posts it, so a listener that calls
        // wasStartedHere() at once gets true.
        m_started.append(identifier);
        enter(title, identifier);
        completion(std::nullopt);
    });
}

void SampleMeetingService::joinMeeting(const QString& identifier, const QString&,
                                       Callback<void(const OLMainWindowMeetingJoinResult&)> completionHandler)
{
    respond(this, [this, meeting = wellFormed(identifier), completionHandler] {
        // A malformed identifier is turned down before the list or the desktop is touched. The
        // error's text is an example of the expected form.
        if (!meeting) {
            completionHandler(tl::unexpected(OLMainWindowMeetingJoinError{.text = u"m12-345-678"_s}));
            return;
        }
        QStringList recent = itemList();
        // Removing the identifier before putting it in front keeps it from being listed twice.
        // Joining m90-318-772 with the initial list gives m90-318-772, m58-203-914, m17-660-425.
        recent.removeAll(*meeting);
        recent.prepend(*meeting);
        itemList.set(recent);
        enter(u"You have joined the meeting"_s, *meeting);
        completionHandler({});
    });
}

void SampleMeetingService::enter(const QString& title, const QString& identifier)
{
    Desktop::current().showNotification(
        {.key = identifier, .title = title, .text = u"Its identifier is %1."_s.arg(identifier)});
    didEnterMeeting.post(identifier);
}

} // namespace ol::sample
