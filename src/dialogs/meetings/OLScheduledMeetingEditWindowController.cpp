/*
 * Edits a scheduled meeting through its view model: the controls are bound to the model, and
 * commitChanges runs when the dialog closes with OK. The model stores start and end as instants,
 * while the pickers show the wall clock of the meeting's zone, so each edit is converted through
 * timeZone() and the pickers are then set again from the model. Audio is chosen in a separate
 * sheet that works on copies and writes them back on OK. loadWindow must run before windowDidLoad,
 * which uses the view that it creates.
 */
#include "dialogs/meetings/OLScheduledMeetingEditWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/meetings/MeetingDialogTexts.h"
#include "dialogs/meetings/MeetingTimeFormat.h"
#include "dialogs/meetings/OLConfigureConferenceCallController.h"
#include "foundation/CommonTexts.h"

#include <QSignalBlocker>
#include <QTimeEdit>

namespace ol {

using namespace L10nGlobal;

namespace ui {

struct OLScheduledMeetingEditWindow {
    static constexpr int width = 520;

    QLineEdit* subject = textField();
    // Each picker gets a name of its own because one caption in the layout stands over a date and
    // a time together.
    QDateEdit* startDatePicker = named(dateField(), IDS_SCHEDULED_MEETING_START_DATE);
    QTimeEdit* startTimePicker = named(new QTimeEdit, IDS_SCHEDULED_MEETING_START_TIME);
    QDateEdit* endDatePicker = named(dateField(), IDS_SCHEDULED_MEETING_END_DATE);
    QTimeEdit* endTimePicker = named(new QTimeEdit, IDS_SCHEDULED_MEETING_END_TIME);
    QComboBox* timeZone = comboBox();
    QLineEdit* password = passwordField(IDS_SCHEDULED_MEETING_NO_PASSWORD);
    QLabel* conferenceMode = strong();
    QPushButton* conferenceButton = button(IDS_SCHEDULED_MEETING_CHANGE_AUDIO);
    QCheckBox* recurring = checkBox(IDS_SCHEDULED_MEETING_RECURRING);
    QCheckBox* addToCalendar = checkBox(IDS_SCHEDULED_MEETING_ADD_TO_CALENDAR);
    QPushButton* cancelButton = button(IDS_CANCEL);
    QPushButton* okButton = accentButton(IDS_SAVE);

    QWidget* conference =
        Card{Row{grow(Column{caption(IDS_CONFCALL_AUDIO), conferenceMode}.gap(Gap::None)), conferenceButton}}.margins(
            Gap::Large, Gap::Medium);
    QWidget* root = Page{
        title(IDS_SCHEDULED_MEETING_TITLE),
        Form{{IDS_SCHEDULED_MEETING_SUBJECT, subject}},
        Grid(2,
             {
                 Column{caption(IDS_SCHEDULED_MEETING_STARTS), Row{grow(startDatePicker), startTimePicker}}.gap(
                     Gap::Tiny),
                 Column{caption(IDS_SCHEDULED_MEETING_ENDS), Row{grow(endDatePicker), endTimePicker}}.gap(Gap::Tiny),
                 Form{{IDS_SCHEDULED_MEETING_TIME_ZONE, timeZone}},
                 Form{{IDS_PASSWORD, password}},
             },
             Gap::Medium),
        conference,
        Column{recurring, addToCalendar},
        ButtonRow{cancelButton, okButton},
    };
};

} // namespace ui

namespace {

QStringList knownTimeZoneNames()
{
    QStringList names;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        names.append(QString::fromLatin1(id));
    return names;
}

/// A time that the clocks skip in spring means the one an hour on.
QDateTime instantAt(QDate date, QTime time, const QTimeZone& zone)
{
    constexpr int hour = 3600;
    const QDateTime instant(date, time, zone);
    // For example, where the clocks jump from 02:00 to 03:00, an invalid 02:30 becomes 03:30. If
    // the date or time itself is invalid the result stays invalid, so the caller has to check it.
    return instant.isValid() ? instant : QDateTime(date, time.addSecs(hour), zone);
}

} // namespace

OLScheduledMeetingEditWindowController::OLScheduledMeetingEditWindowController(
    std::shared_ptr<OLScheduledMeetingEditViewModel> editViewModel)
    : m_editViewModel(std::move(editViewModel))
{
}

OLScheduledMeetingEditWindowController::~OLScheduledMeetingEditWindowController() = default;

QWidget* OLScheduledMeetingEditWindowController::loadWindow()
{
    window()->setTitle(IDS_SCHEDULED_MEETING_TITLE);
    window()->setContentWidth(ui::OLScheduledMeetingEditWindow::width);
    m_view = std::make_unique<ui::OLScheduledMeetingEditWindow>();
    return m_view->root;
}

void OLScheduledMeetingEditWindowController::windowDidLoad()
{
    auto& model = *m_editViewModel;
    bindText(m_view->subject, model.subject);
    bindInstant(m_view->startDatePicker, m_view->startTimePicker, model.startDate);
    bindInstant(m_view->endDatePicker, m_view->endTimePicker, model.endDate);
    bindTimeZone();
    bindText(m_view->password, model.password);

    bindHidden(m_view->conference, model.conferenceConfigurationHidden);
    bindText(m_view->conferenceMode, [&model] { return titleOf(model.conferenceMode.get()); });
    onClick(m_view->conferenceButton, &OLScheduledMeetingEditWindowController::editConferenceCallData);

    bindChecked(m_view->recurring, model.recurring);
    bindChecked(m_view->addToCalendar, model.shouldAddToCalendar);
    bindHidden(m_view->addToCalendar, model.addToCalendarHidden);
    setDialogButtons(m_view->okButton, m_view->cancelButton);
}

// Qt's pickers know nothing of time zones, so they are given the zone's wall clock. In UTC they take every reading.
void OLScheduledMeetingEditWindowController::bindInstant(QDateEdit* datePicker, QTimeEdit* timePicker,
                                                         Observable<QDateTime>& instant)
{
    // An instant of 12:00 UTC reads 13:00 in a zone one hour ahead and 07:00 in one five hours
    // behind. Changing the zone therefore changes the reading and keeps the instant.
    const auto wallClock = [this, &instant] { return instant.get().toTimeZone(timeZone()); };
    const auto show = [datePicker, timePicker](const QDateTime& shown) {
        // Without the blockers, setDate would fire dateChanged while the time picker still held
        // the old time, and write would send the model a mix of the new date and the old time.
        const QSignalBlocker dateBlocker(datePicker);
        const QSignalBlocker timeBlocker(timePicker);
        if (datePicker->date() != shown.date())
            datePicker->setDate(shown.date());
        if (timePicker->time() != shown.time())
            timePicker->setTime(shown.time());
    };
    const auto write = [=, this, &instant] {
        // The instant depends on both pickers, so an edit to either reads both. An invalid result
        // is not sent.
        if (const QDateTime typed = instantAt(datePicker->date(), timePicker->time(), timeZone()); typed.isValid())
            instant.request(typed);
        // Shows what the model now holds: a refused edit goes back, and a skipped 02:30 that was
        // stored as 03:30 reads 03:30.
        show(wallClock());
    };

    datePicker->setTimeSpec(Qt::UTC);
    timePicker->setTimeSpec(Qt::UTC);
    timePicker->setDisplayFormat(meetingTimeFormat());
    bind(datePicker, wallClock, show);
    on(datePicker, &QDateEdit::dateChanged, write);
    on(timePicker, &QTimeEdit::timeChanged, write);
}

void OLScheduledMeetingEditWindowController::bindTimeZone()
{
    // A zone has other names besides the listed one, and the meeting's may be one of those.
    QStringList names = knownTimeZoneNames();
    // Added so that the meeting's own zone can be shown as the current choice; an empty name adds
    // nothing.
    if (const QString& own = m_editViewModel->timezoneName.get(); !own.isEmpty() && !names.contains(own))
        names.prepend(own);

    std::vector<std::pair<QString, QString>> choices;
    // The first string is shown and the second is stored: America/New_York reads "America/New
    // York", while the model keeps the underscore that belongs to the zone's identifier.
    for (const QString& name : std::as_const(names))
        choices.emplace_back(QString(name).replace(u'_', u' '), name);

    // Keeps the box from growing to its longest zone name, which could push the form beyond the
    // window's width.
    m_view->timeZone->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bindChoice<QString>(m_view->timeZone, choices, m_editViewModel->timezoneName);
}

QTimeZone OLScheduledMeetingEditWindowController::timeZone() const
{
    // Converting to an invalid zone gives no usable date, so the computer's zone stands in until
    // the model has a valid one.
    const QTimeZone& zone = m_editViewModel->timeZone.get();
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

void OLScheduledMeetingEditWindowController::editConferenceCallData()
{
    const auto sheet = make<OLConfigureConferenceCallController>();
    sheet->phoneConferenceMode.set(m_editViewModel->phoneConferenceMode.get());
    sheet->mainConferenceMode.set(m_editViewModel->conferenceMode.get());
    sheet->customText.set(m_editViewModel->conferenceDataText.get());

    // The callback holds the model and the sheet by shared pointer and does not use the
    // controller, so it can read the sheet's values even if this window has gone. A result other
    // than OK leaves the model untouched.
    window()->olBeginSheet(sheet, [model = m_editViewModel, sheet](DialogResult result) {
        if (result != DialogResult::OK)
            return;
        model->phoneConferenceMode.request(sheet->phoneConferenceMode.get());
        model->conferenceMode.request(sheet->mainConferenceMode.get());
        model->conferenceDataText.request(sheet->customText.get());
    });
}

void OLScheduledMeetingEditWindowController::closeDialogOK()
{
    // The commit comes first, since the base class then closes the dialog.
    m_editViewModel->commitChanges();
    OLDialogWindowController::closeDialogOK();
}

} // namespace ol
