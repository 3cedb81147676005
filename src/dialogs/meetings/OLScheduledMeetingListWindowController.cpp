/*
 * Lists the scheduled meetings and starts, edits, deletes or sends invitations for the selected
 * one. m_meetings is bound to the view model's list and supplies the table, and its selection is
 * the shared state: it enables the buttons, and selectedMeeting reads it at the moment of an
 * action. New and edited meetings both go out as a draft through the callback given to the
 * constructor, so this code opens no editor itself. Answers from the view model come back through
 * weak callbacks, which do nothing once the controller has gone.
 */
#include "dialogs/meetings/OLScheduledMeetingListWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/lists/ListModel.h"
#include "core_ui/lists/OLTableView.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/meetings/MailInvitation.h"
#include "dialogs/meetings/MeetingDialogTexts.h"
#include "dialogs/meetings/MeetingTimeFormat.h"
#include "foundation/CommonTexts.h"

#include <QLocale>

namespace ol {

using namespace L10nGlobal;

namespace ui {

struct OLScheduledMeetingListWindow {
    static constexpr QSize size{680, 420};

    QPushButton* newButton = button(IDS_SCHEDULED_MEETINGS_NEW, u"add"_s);
    OLTableView* table = new OLTableView(IDS_SCHEDULED_MEETINGS_TITLE, IDS_SCHEDULED_MEETINGS_EMPTY);
    QPushButton* editButton = button(IDS_EDIT);
    QPushButton* inviteButton = button(IDS_SCHEDULED_MEETINGS_INVITE);
    QPushButton* deleteButton = destructiveButton(IDS_DELETE);
    QPushButton* closeButton = button(IDS_CLOSE);
    QPushButton* startButton = accentButton(IDS_SCHEDULED_MEETINGS_START);

    QWidget* root = Page{
        Row{title(IDS_SCHEDULED_MEETINGS_TITLE), stretch, newButton},
        grow(table),
        ButtonRow{editButton, inviteButton, deleteButton, stretch, closeButton, startButton},
    };
};

} // namespace ui

namespace {

using Meeting = std::shared_ptr<OLScheduledMeeting>;

constexpr int startColumnWidth = 200;
constexpr int identifierColumnWidth = 150;

QDateTime startOf(const Meeting& meeting)
{
    return meeting->startDate.get();
}

QString identifierOf(const Meeting& meeting)
{
    return meeting->meetingID.get();
}

QString subjectOf(const Meeting& meeting)
{
    return meeting->subject.get();
}

QString startText(const Meeting& meeting)
{
    // The start is shown on this computer's clock, whatever zone the meeting was planned in. In US
    // English the pattern begins "ddd M/d/yy, " and the time format follows.
    const QDateTime start = startOf(meeting).toLocalTime();
    return QLocale().toString(start,
                              u"ddd "_s + QLocale().dateFormat(QLocale::ShortFormat) + u", "_s + meetingTimeFormat());
}

// The start column sorts by startOf and not by its text, which begins with the weekday and would
// put Fri before Mon. Subject has no fixed width and repeats its text as a tool tip, so a cut-off
// subject can still be read.
std::vector<ListColumn<Meeting>> columns()
{
    return {
        {.title = IDS_SCHEDULED_MEETING_STARTS,
         .text = startText,
         .compare = compareBy(startOf),
         .width = startColumnWidth},
        {.title = IDS_SCHEDULED_MEETING_SUBJECT,
         .text = subjectOf,
         .toolTip = subjectOf,
         .compare = compareBy(subjectOf)},
        {.title = IDS_SCHEDULED_MEETING_IDENTIFIER,
         .text = identifierOf,
         .compare = compareBy(identifierOf),
         .width = identifierColumnWidth,
         .isSecondary = true},
    };
}

} // namespace

// The list model is made here and not in loadWindow, so selectedMeeting can be called before the
// window loads and then gives null.
OLScheduledMeetingListWindowController::OLScheduledMeetingListWindowController(
    std::shared_ptr<OLScheduledMeetingListViewModel> meetingListViewModel,
    OLScheduledMeetingViewModelFactory scheduledMeetingViewModelFactory,
    OLMailInvitationViewModelFactory mailInvitationViewModelFactory, EditCallback showEditMeetingDialogCallback)
    : m_meetingListViewModel(std::move(meetingListViewModel))
    , m_scheduledMeetingViewModelFactory(std::move(scheduledMeetingViewModelFactory))
    , m_mailInvitationViewModelFactory(std::move(mailInvitationViewModelFactory))
    , m_showEditMeetingDialogCallback(std::move(showEditMeetingDialogCallback))
    , m_meetings(std::make_unique<ListModel<Meeting>>(columns()))
{
}

OLScheduledMeetingListWindowController::~OLScheduledMeetingListWindowController() = default;

Meeting OLScheduledMeetingListWindowController::selectedMeeting() const
{
    return m_meetings->selectedItem().value_or(nullptr);
}

QWidget* OLScheduledMeetingListWindowController::loadWindow()
{
    window()->setTitle(IDS_SCHEDULED_MEETINGS_TITLE);
    window()->setResizable(true);
    window()->setContentSize(ui::OLScheduledMeetingListWindow::size);
    m_view = std::make_unique<ui::OLScheduledMeetingListWindow>();
    return m_view->root;
}

void OLScheduledMeetingListWindowController::windowDidLoad()
{
    using Self = OLScheduledMeetingListWindowController;

    // Equal starts fall back to the identifier and then the subject, so two meetings at 10:00 keep
    // a fixed order. The order is set before the first row is selected, which makes row 0 the
    // earliest meeting.
    m_meetings->setOrder({compareBy(startOf), compareBy(identifierOf), compareBy(subjectOf)});
    m_meetings->bindContent(m_meetingListViewModel->meetings);
    m_meetings->followItems();
    m_view->table->setListModel(m_meetings.get());
    // The row passed in is ignored, as onStartMeeting works on the selection.
    m_view->table->doubleAction = weakCallback(this, [this](int) { onStartMeeting(); });
    // An empty list has no row 0 to select; the four buttons below then stay disabled.
    if (m_meetings->count() > 0)
        m_meetings->selectRows({0});
    window()->makeFirstResponder(m_view->table);

    for (QPushButton* button : {m_view->startButton, m_view->editButton, m_view->inviteButton, m_view->deleteButton})
        bindEnabled(button, [this] { return m_meetings->hasSelection(); });
    onClick(m_view->startButton, &Self::onStartMeeting);
    onClick(m_view->editButton, &Self::onEditMeeting);
    onClick(m_view->inviteButton, &Self::onInviteMeeting);
    onClick(m_view->deleteButton, &Self::onDeleteMeeting);
    onClick(m_view->newButton, &Self::onNewMeeting);
    // The null stands for the OK button, which this window does not have; Close takes the cancel
    // role.
    setDialogButtons(nullptr, m_view->closeButton);
}

void OLScheduledMeetingListWindowController::onStartMeeting()
{
    // The window closes when the view model calls back, not on the click, so it stays open as long
    // as no answer comes.
    if (const Meeting meeting = selectedMeeting())
        m_meetingListViewModel->startScheduledMeeting(meeting, weakCallback(this, [this] { close(); }));
}

void OLScheduledMeetingListWindowController::onEditMeeting()
{
    const Meeting meeting = selectedMeeting();
    if (const auto draft = meeting ? meeting->editViewModelFactory.newScheduledMeetingEditViewModel() : nullptr)
        m_showEditMeetingDialogCallback(draft);
}

void OLScheduledMeetingListWindowController::onDeleteMeeting()
{
    // The local shared pointer keeps the meeting alive during the call, even if the list drops it
    // before the call returns.
    if (const Meeting meeting = selectedMeeting())
        m_meetingListViewModel->deleteScheduledMeeting(meeting);
}

void OLScheduledMeetingListWindowController::onInviteMeeting()
{
    const auto invite = [this](const OLMeetingInvitation& details) {
        showMailInvitation(m_mailInvitationViewModelFactory.newMeetingInvitationViewModelWithMeetingId(details));
    };
    if (const Meeting meeting = selectedMeeting())
        m_meetingListViewModel->inviteToScheduledMeeting(meeting, weakCallback(this, invite));
}

void OLScheduledMeetingListWindowController::onNewMeeting()
{
    if (const auto draft = m_scheduledMeetingViewModelFactory.newScheduleMeetingViewModel())
        m_showEditMeetingDialogCallback(draft);
}

} // namespace ol
