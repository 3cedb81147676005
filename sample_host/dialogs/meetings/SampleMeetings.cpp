/*
 * Keeps a calendar of meetings in memory and supplies the view models for its list, its editor and
 * a conference call. The calendar is itself the list's model, and each stored meeting carries a
 * factory that opens a draft of it. A draft copies the meeting's values, lets the editor change
 * the copies, and writes them back in commitChanges(), which also puts a new meeting into the
 * list.
 */
#include "sample_host/dialogs/meetings/SampleMeetings.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/MainQueue.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

constexpr int hour = 3600;

/// What a meeting has besides the columns of the list.
struct MeetingDetails {
    QDateTime end;
    QString timezoneName = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    QString password;
    bool recurring = false;
    bool isInCalendar = true;
    OLConferenceMode conferenceMode = OLConferenceMode::Computer;
    OLPhoneConferenceMode phoneConferenceMode = OLPhoneConferenceMode::Provided;
    QString conferenceDataText;
};

QList<OLDialInNumber> dialInNumbers()
{
    return {
        {u"Australia"_s, u"+61 2 5550 0142"_s},       {u"Canada"_s, u"+1 416 555 0118"_s},
        {u"France"_s, u"+33 1 99 00 41 27"_s},        {u"Sweden"_s, u"+46 8 465 004 12"_s},
        {u"United Kingdom"_s, u"+44 20 7946 0312"_s}, {u"United States"_s, u"+1 202 555 0164"_s},
    };
}

// Gives one line for each number, then the code. Canada alone with the code 4471 gives "Canada: +1
// 416 555 0118" and, below it, "Access code: 4471". Without numbers only the code remains.
QString dialInText(const QList<OLDialInNumber>& numbers, const QString& accessCode)
{
    QString text;
    for (const auto& [country, number] : numbers)
        text += u"%1: %2\n"_s.arg(country, number);
    return text + u"Access code: %1"_s.arg(accessCode);
}

} // namespace

class SampleScheduledMeetings::StoredMeeting : public OLScheduledMeeting {
public:
    QString confcall() const
    {
        if (details.conferenceMode == OLConferenceMode::Computer)
            return {};
        if (details.phoneConferenceMode == OLPhoneConferenceMode::Custom)
            return details.conferenceDataText;
        // The access code is the meeting ID without its first character: m58-730-214 gives
        // 58-730-214.
        return dialInText(dialInNumbers(), meetingID.get().mid(1));
    }

    MeetingDetails details;
};

// A working copy of one meeting. Dropping it without commitChanges() leaves the meeting as it was,
// since the observers change only the draft's own properties.
class SampleScheduledMeetings::Draft : public Object, public OLScheduledMeetingEditViewModel {
public:
    Draft(std::weak_ptr<SampleScheduledMeetings> calendar, std::shared_ptr<StoredMeeting> meeting)
        : m_calendar(std::move(calendar))
        , m_meeting(std::move(meeting))
    {
        const MeetingDetails& details = m_meeting->details;
        subject.set(m_meeting->subject.get());
        startDate.set(m_meeting->startDate.get());
        endDate.set(details.end);
        timezoneName.set(details.timezoneName);
        password.set(details.password);
        recurring.set(details.recurring);
        shouldAddToCalendar.set(details.isInCalendar);
        conferenceMode.set(details.conferenceMode);
        phoneConferenceMode.set(details.phoneConferenceMode);
        conferenceDataText.set(details.conferenceDataText);

        // Both observers are attached after the copying above, so setting startDate there does not
        // shift endDate.
        observe(this, timezoneName, [this](const QString& name) { timeZone.set(QTimeZone(name.toLatin1())); });
        // A meeting that is moved keeps its length.
        observeChanges(this, startDate, [this](const QDateTime& start, const QDateTime& former) {
            // Moving the start from 14:00 to 15:30 adds 5400 seconds, so an end at 15:00 becomes
            // 16:30. An earlier start gives a negative number and moves the end back.
            endDate.set(endDate.get().addSecs(former.secsTo(start)));
        });
    }

    void commitChanges() override
    {
        // The details are replaced as a whole, so a field added to MeetingDetails must be listed
        // here, or a commit resets it to its default. An end that is not after the start becomes
        // one hour after it: 14:00 to 13:00 is stored as 14:00 to 15:00.
        m_meeting->details = {
            .end = endDate.get() > startDate.get() ? endDate.get() : startDate.get().addSecs(hour),
            .timezoneName = timezoneName.get(),
            .password = password.get(),
            .recurring = recurring.get(),
            .isInCalendar = shouldAddToCalendar.get(),
            .conferenceMode = conferenceMode.get(),
            .phoneConferenceMode = phoneConferenceMode.get(),
            .conferenceDataText = conferenceDataText.get(),
        };
        m_meeting->subject.set(subject.get());
        m_meeting->startDate.set(startDate.get());
        // A meeting made for a new draft joins the list here, while one opened from the list is
        // not added twice. If the calendar is gone, the meeting itself is still updated.
        if (const auto calendar = m_calendar.lock(); calendar && !calendar->meetings.get().contains(m_meeting))
            calendar->meetings.append(m_meeting);
    }

private:
    const std::weak_ptr<SampleScheduledMeetings> m_calendar;
    const std::shared_ptr<StoredMeeting> m_meeting;
};

void SampleScheduledMeetings::didConstruct()
{
    const auto add = [this](const QString& subject, int daysAhead, QTime time) {
        const auto meeting = newMeeting();
        meeting->subject.set(subject);
        // Days count from the desktop's current date, so the samples lie one to six days ahead.
        meeting->startDate.set(QDateTime(Desktop::current().now().date().addDays(daysAhead), time));
        meeting->details.end = meeting->startDate.get().addSecs(hour);
        meetings.append(meeting);
    };
    add(u"Training: the new booking system"_s, 6, {14, 0});
    add(u"Weekly support round"_outside, 1, {9, 30});
    add(u"Office move: network and printers"_s, 3, {11, 0});
    add(u"Handover with Tomas"_s, 1, {16, 15});
}

std::shared_ptr<SampleScheduledMeetings::StoredMeeting> SampleScheduledMeetings::newMeeting()
{
    const QDateTime soon = Desktop::current().now().toLocalTime().addSecs(hour);
    auto meeting = make<StoredMeeting>();
    meeting->meetingID.set(u"m58-730-%1"_s.arg(m_nextNumber++));
    meeting->subject.set(u"Meeting with Mara Okafor"_outside);
    // Starts on a full hour: at 14:20, soon is 15:20 and the start is 15:00. The date comes from
    // soon as well, so 23:40 gives 00:00 on the next day.
    meeting->startDate.set(QDateTime(soon.date(), QTime(soon.time().hour(), 0)));
    meeting->details.end = meeting->startDate.get().addSecs(hour);
    // The factory is stored in the meeting, so a shared pointer to the meeting would keep it alive
    // through itself. Whoever asks for a draft must hold the meeting meanwhile, because Draft
    // reads it at once.
    meeting->editViewModelFactory = {
        [calendar = weakFrom(this), weak = std::weak_ptr(meeting)] { return make<Draft>(calendar, weak.lock()); }};
    return meeting;
}

OLScheduledMeetingViewModelFactory SampleScheduledMeetings::factory()
{
    // These hold the calendar by shared pointer, so it lives as long as the factory does.
    // scheduledMeetingViewModelFactory() relies on this, as it keeps no pointer of its own.
    return {
        .newScheduleMeetingViewModel = [self = sharedFrom(this)] { return make<Draft>(self, self->newMeeting()); },
        .newMeetingListViewModel = [self = sharedFrom(this)] { return self; },
    };
}

void SampleScheduledMeetings::startScheduledMeeting(const Meeting& meeting, Callback<void()> completionHandler)
{
    respond([meeting, completionHandler] {
        Desktop::current().showNotification(
            {.key = meeting->meetingID.get(), .title = u"Your meeting has started"_s, .text = meeting->subject.get()});
        completionHandler();
    });
}

void SampleScheduledMeetings::deleteScheduledMeeting(const Meeting& meeting)
{
    // The meeting is captured by value and so stays alive until the answer, even if the caller
    // lets go of it.
    respond(this, [this, meeting] { meetings.removeOne(meeting); });
}

void SampleScheduledMeetings::inviteToScheduledMeeting(const Meeting& meeting,
                                                       Callback<void(const OLMeetingInvitation&)> callback)
{
    // The cast is unchecked: meetings passed in must come from newMeeting(), since details and
    // confcall() exist only in StoredMeeting.
    respond([stored = std::static_pointer_cast<StoredMeeting>(meeting), callback] {
        callback({.meetingId = stored->meetingID.get(),
                  .meetingPassword = stored->details.password,
                  .subject = stored->subject.get(),
                  .start = stored->startDate.get(),
                  .end = stored->details.end,
                  .confcall = stored->confcall()});
    });
}

OLScheduledMeetingViewModelFactory scheduledMeetingViewModelFactory()
{
    return make<SampleScheduledMeetings>()->factory();
}

void SampleConferenceCallViewModel::didConstruct()
{
    observe(this, selectionIndexes, [this](const QList<int>& indexes) { actionsEnabled.set(!indexes.isEmpty()); });
    dispatchAsync(this, [this] {
        constexpr int homeCountry = 4;
        sessionNumber.set(u"730 915 482"_s);
        telephoneData.set(dialInNumbers());
        // Set after the numbers that it points into. Index 4, counted from zero, is the United
        // Kingdom in dialInNumbers().
        selectionIndexes.set({homeCountry});
    });
}

void SampleConferenceCallViewModel::composeInvitation(const Callback<void(const QString&, const QString&)>& callback)
{
    QList<OLDialInNumber> selected;
    // For an index outside the list, value() gives an empty entry, so the text gets a line without
    // country or number.
    for (const int index : selectionIndexes.get())
        selected.append(telephoneData.get().value(index));
    callback(u"Conference call with Mara Okafor"_s, dialInText(selected, sessionNumber.get()));
}

OLConferenceCallViewModelFactory conferenceCallViewModelFactory()
{
    return {[] { return make<SampleConferenceCallViewModel>(); }};
}

} // namespace ol::sample
