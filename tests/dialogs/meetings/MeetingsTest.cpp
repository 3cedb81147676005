/*
 * Checks the list and editor of scheduled meetings and the popover for conference calls. The list
 * passes a view model to a callback, which opens an editor on it, and whatever is saved comes back
 * to the list through the shared sample calendar. The popover gets its numbers from a conference
 * call model and writes to the desktop's clipboard, which the tests set beforehand to tell whether
 * anything was copied. Several steps take effect only when events have run, hence the calls of
 * settle().
 */
#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/lists/OLTableView.h"
#include "core_ui/windows/OLPopover.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/meetings/MeetingDialogTexts.h"
#include "dialogs/meetings/OLConferenceCallViewController.h"
#include "dialogs/meetings/OLScheduledMeetingEditWindowController.h"
#include "dialogs/meetings/OLScheduledMeetingListWindowController.h"
#include "foundation/CommonTexts.h"
#include "sample_host/dialogs/meetings/SampleMeetings.h"
#include "sample_host/ui_base/SampleMailInvitation.h"
#include "tests/support/UiTest.h"
#include "ui_base/invitation/InvitationTexts.h"

#include <QTimeEdit>

namespace ol::test {

namespace {

using namespace L10nGlobal;
using namespace testing;

// visualRect() is given in viewport coordinates, so the click has to go to the viewport and not to
// the table itself.
void clickRow(OLTableView* table, int row, Qt::KeyboardModifiers modifiers = {})
{
    clickAt(table->viewport(), table->visualRect(table->model()->index(row, 0)).center(), Qt::LeftButton, modifiers);
}

class MeetingsTest : public UiTest {
protected:
    // The edit callback writes to the fixture, so each editor that the list opens becomes the
    // current one.
    OLWindow* showList()
    {
        const auto edit = [this](const auto& viewModel) { showEditor(viewModel); };
        const auto list = make<OLScheduledMeetingListWindowController>(calendar, calendar->factory(),
                                                                       sample::mailInvitationViewModelFactory(), edit);
        stage.show(list);
        return list->window();
    }

    void showEditor(const std::shared_ptr<OLScheduledMeetingEditViewModel>& viewModel)
    {
        const auto controller = make<OLScheduledMeetingEditWindowController>(viewModel);
        stage.show(controller);
        editor = controller->window();
    }

    // Takes the first word of column 1, so Weekly support round gives Weekly. That is enough to
    // tell the rows apart and see their order.
    static QStringList subjects(OLWindow* list)
    {
        const QAbstractItemModel* model = find<OLTableView>(list)->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, 1).data().toString().section(u' ', 0, 0));
        return texts;
    }

    const std::shared_ptr<sample::SampleScheduledMeetings> calendar = make<sample::SampleScheduledMeetings>();
    // Null until an editor opens; after that it is the window opened last.
    OLWindow* editor = nullptr;
};

TEST_F(MeetingsTest, OrdersByStartThenIdentifierThenSubject)
{
    OLWindow* list = showList();
    EXPECT_THAT(subjects(list), ElementsAre(u"Weekly"_s, u"Handover"_s, u"Office"_s, u"Training:"_s));

    // With equal starts the identifier decides. Two meetings then get the same identifier, which
    // leaves the subject to decide between them. The open list must reorder itself after each
    // change.
    for (const auto& meeting : calendar->meetings)
        meeting->startDate.set(desktop->now());
    calendar->meetings.at(3)->meetingID.set(calendar->meetings.at(2)->meetingID.get());
    EXPECT_THAT(subjects(list), ElementsAre(u"Training:"_s, u"Weekly"_s, u"Handover"_s, u"Office"_s));
}

TEST_F(MeetingsTest, AddsEditsAndDeletes)
{
    OLWindow* list = showList();
    // No row was clicked, so this relies on the first row being selected from the start. It turns
    // Weekly into Renamed.
    click(list, IDS_EDIT);
    typeInto(findField(editor, IDS_SCHEDULED_MEETING_SUBJECT), u"Renamed"_s);
    click(editor, IDS_SAVE);

    // The first new meeting is cancelled and must leave no row; the second is saved under its
    // default subject.
    click(list, IDS_SCHEDULED_MEETINGS_NEW);
    click(editor, IDS_CANCEL);
    click(list, IDS_SCHEDULED_MEETINGS_NEW);
    click(editor, IDS_SAVE);

    // The rows are now Meeting, Renamed, Handover, Office and Training, so row 2 is Handover, the
    // one missing from the result.
    clickRow(find<OLTableView>(list), 2);
    click(list, IDS_DELETE);
    EXPECT_THAT(subjects(list), ElementsAre(u"Meeting"_s, u"Renamed"_s, u"Office"_s, u"Training:"_s));
}

TEST_F(MeetingsTest, InvitesToAndStartsTheSelectedMeeting)
{
    OLWindow* list = showList();
    click(list, IDS_SCHEDULED_MEETINGS_INVITE);
    // The invitation opens outside the list, so the search is not tied to the list's window.
    EXPECT_EQ(findField(nullptr, IDS_MAIL_INVITATION_SUBJECT)->text(), u"Weekly support round"_s);

    findButton(list, IDS_SCHEDULED_MEETINGS_START)->click();
    // Starting a meeting closes the list only once events run, not inside the click.
    EXPECT_TRUE(list->isVisible());
    settle();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(MeetingsTest, ShowsAndTakesTimesInTheMeetingsZone)
{
    const auto draft = calendar->factory().newScheduleMeetingViewModel();
    const QDateTime start({2026, 3, 7}, {16, 30}, Qt::UTC);
    draft->startDate.set(start);
    showEditor(draft);
    auto* date = find<QDateEdit>(editor, IDS_SCHEDULED_MEETING_START_DATE);
    auto* time = find<QTimeEdit>(editor, IDS_SCHEDULED_MEETING_START_TIME);

    auto* zones = find<QComboBox>(editor);
    // Selects the entry before Tokyo and lets a key press do the last step, because QComboBox
    // emits activated() only for choices made by the user.
    zones->setCurrentIndex(zones->findText(u"Asia/Tokyo"_s) - 1);
    pressKey(zones, Qt::Key_Down);
    // Another zone must not move the meeting itself, only the way it is shown: 16:30 UTC is 01:30
    // on the next day in Tokyo, nine hours ahead.
    EXPECT_EQ(draft->startDate.get(), start);
    EXPECT_EQ(date->date(), QDate(2026, 3, 8));
    EXPECT_EQ(time->time(), QTime(1, 30));

    // The key raises the hour in the meeting's zone, from 01:30 to 02:30, and the stored start
    // moves by the same hour.
    pressKey(time, Qt::Key_Up);
    EXPECT_EQ(draft->startDate.get(), start.addSecs(3600));

    // On this night the clocks of New York skip from two to three.
    draft->timezoneName.set(u"America/New_York"_s);
    // 06:30 UTC is 01:30 in New York, five hours behind. One hour up would be 02:30, which does
    // not exist that night, so the field goes to 03:30. By then the zone is four hours behind,
    // which gives 07:30 UTC.
    draft->startDate.set(QDateTime({2026, 3, 8}, {6, 30}, Qt::UTC));
    pressKey(time, Qt::Key_Up);
    EXPECT_EQ(time->time(), QTime(3, 30));
    EXPECT_EQ(draft->startDate.get(), QDateTime({2026, 3, 8}, {7, 30}, Qt::UTC));
}

TEST_F(MeetingsTest, TakesTheAudioSettingsOnlyOnOK)
{
    const auto draft = calendar->factory().newScheduleMeetingViewModel();
    showEditor(draft);
    // Makes the same choices in the audio sheet each time and leaves it by the given button, then
    // returns what the draft holds. Cancel comes first, so the draft must still have its defaults:
    // computer audio, provided numbers and no text.
    const auto chooseOwnNumber = [&](const QString& button) {
        click(editor, IDS_SCHEDULED_MEETING_CHANGE_AUDIO);
        // Each click on the change button begins a sheet, so it is fetched again for every round.
        OLWindow* sheet = editor->attachedSheet();
        click(sheet, IDS_CONFCALL_MODE_PHONE);
        click(sheet, IDS_CONFCALL_CUSTOM_NUMBERS);
        typeInto(find<QPlainTextEdit>(sheet), u"+1 555"_s);
        click(sheet, button);
        return std::tuple(draft->conferenceMode.get(), draft->phoneConferenceMode.get(),
                          draft->conferenceDataText.get());
    };
    EXPECT_EQ(chooseOwnNumber(IDS_CANCEL),
              std::tuple(OLConferenceMode::Computer, OLPhoneConferenceMode::Provided, QString()));
    EXPECT_EQ(chooseOwnNumber(IDS_OK), std::tuple(OLConferenceMode::Phone, OLPhoneConferenceMode::Custom, u"+1 555"_s));
}

class ConferenceCallTest : public UiTest {
protected:
    // Opens the popover below a button on the stage. Empty invitations stand for a host without
    // mail, and the calls can be replaced to control when an invitation is composed.
    std::shared_ptr<OLPopover> show(const OLMailInvitationViewModelFactory& invitations,
                                    OLConferenceCallViewModelFactory calls = sample::conferenceCallViewModelFactory())
    {
        QPushButton* anchor = ui::button(u"Call"_s);
        stage.show(ui::Page{anchor});
        auto popover = make<OLPopover>(
            OLConferenceCallViewControllerFactoryImpl(std::move(calls), invitations).newConferenceCallViewController());
        popover->showRelativeToRect({}, anchor, Qt::BottomEdge);
        settle();
        return popover;
    }
};

TEST_F(ConferenceCallTest, CopiesTheSelectedNumbersAndClosesForMail)
{
    const auto popover = show(sample::mailInvitationViewModelFactory());
    // The Control click adds row 1 to the row already selected, so two countries are copied and
    // the third is not.
    clickRow(find<OLTableView>(popover->window()), 1, Qt::ControlModifier);
    click(popover->window(), IDS_CONFCALL_COPY);
    EXPECT_THAT(desktop->clipboard.toStdString(),
                AllOf(HasSubstr("Canada"), HasSubstr("United Kingdom"), Not(HasSubstr("France"))));
    // Copying leaves the popover open, while inviting by mail closes it.
    ASSERT_TRUE(popover->isShown());

    click(popover->window(), IDS_CONFCALL_INVITE_BY_MAIL);
    EXPECT_FALSE(popover->isShown());
    EXPECT_TRUE(shows(nullptr, IDS_MAIL_INVITATION_SEND_MAIL));
}

TEST_F(ConferenceCallTest, WithoutAnInvitationNothingIsCopiedAndMailStillCloses)
{
    // A known text in the clipboard shows that nothing overwrote it.
    desktop->clipboard = u"mine"_s;
    const auto popover = show({});
    click(popover->window(), IDS_CONFCALL_COPY);
    click(popover->window(), IDS_CONFCALL_INVITE_BY_MAIL);
    EXPECT_EQ(desktop->clipboard, u"mine"_s);
    EXPECT_FALSE(popover->isShown());
}

/// Keeps what it is handed and composes the invitation only when told to, as a host that asks a service may.
struct LateConferenceCall : sample::SampleConferenceCallViewModel {
    // Returns without calling back, so the view has to cope with a request that is still open.
    void composeInvitation(const Callback<void(const QString&, const QString&)>& callback) override
    {
        kept.push_back(callback);
    }

    void answer()
    {
        // Empties the list before the calls, so each callback runs once, and one that asks again
        // adds to a new list rather than to the one being walked.
        for (const auto& callback : std::exchange(kept, {}))
            callback(u"Conference call"_s, u"Canada +1 555 0100"_s);
    }

    std::vector<Callback<void(const QString&, const QString&)>> kept;
};

TEST_F(ConferenceCallTest, AHostMayComposeLateAndOnceTheViewHasGoneNothingHappens)
{
    desktop->clipboard = u"mine"_s;
    const auto calls = make<LateConferenceCall>();
    // The factory hands out the same model each time, so the test can answer the requests later,
    // even when the view is gone.
    auto popover = show(sample::mailInvitationViewModelFactory(), {[calls] { return calls; }});
    click(popover->window(), IDS_CONFCALL_COPY);
    // Nothing may reach the clipboard before the answer.
    EXPECT_EQ(desktop->clipboard, u"mine"_s);
    calls->answer();
    EXPECT_THAT(desktop->clipboard.toStdString(), HasSubstr("+1 555 0100"));

    desktop->clipboard = u"mine"_s;
    // Leaves two requests open, one to copy and one to mail, before the view goes.
    click(popover->window(), IDS_CONFCALL_COPY);
    click(popover->window(), IDS_CONFCALL_INVITE_BY_MAIL);
    EXPECT_FALSE(popover->isShown());
    // The test's pointer, the windows and the stage's hold on them all have to go, and settle()
    // lets pending deletions finish. Otherwise the view might still be alive when the answer
    // comes.
    popover.reset();
    stage.closeWindows();
    stage.release();
    settle();
    calls->answer();
    // Gives a window that the late answer might have caused the chance to appear before the
    // checks.
    settle();
    EXPECT_EQ(desktop->clipboard, u"mine"_s);
    EXPECT_FALSE(shows(nullptr, IDS_MAIL_INVITATION_SEND_MAIL));
}

} // namespace

} // namespace ol::test
