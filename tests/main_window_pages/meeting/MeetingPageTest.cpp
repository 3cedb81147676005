#include "core_ui/windows/Application.h"
#include "dialogs/meetings/MeetingDialogTexts.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "main_window_pages/meeting/MeetingPageTexts.h"
#include "main_window_pages/meeting/OLMainWindowMeetingViewControllerFactory.h"
#include "tests/main_window_pages/SinglePageTest.h"

#include <QComboBox>
#include <QLineEdit>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using testing::_;

class MeetingPageTest : public SinglePageTest {
protected:
    MeetingPageTest()
    {
        show(OLMainWindowMeetingViewControllerFactory({.viewModel = pages->meetingViewModelComposition,
                                                       .messageBoxFactory = services.messageBoxFactory,
                                                       .loginMediator = loginMediator}));
        idComboBox = find<QComboBox>(window);
    }

    void choose(const QString& entry)
    {
        idComboBox->setCurrentIndex(idComboBox->findText(entry) - 1);
        pressKey(idComboBox, Qt::Key_Down);
    }

    static QList<OLWindow*> windowsTitled(const QString& title)
    {
        QList<OLWindow*> windows = Application::windows();
        windows.removeIf([&](const OLWindow* window) { return !window->isOnScreen() || window->title() != title; });
        return windows;
    }

    const std::shared_ptr<MockLoginMediator> loginMediator = std::make_shared<testing::StrictMock<MockLoginMediator>>();
    QComboBox* idComboBox = nullptr;
};

TEST_F(MeetingPageTest, JoinsWhatWasTypedAndKeepsTheTextOfARefusal)
{
    typeInto(idComboBox->lineEdit(), u"not a meeting"_s);
    {
        const NextBox refusal;
        click(window, IDS_JOIN);
        EXPECT_TRUE(refusal.message.contains(u"m12-345-678"_s));
    }
    EXPECT_EQ(idComboBox->currentText(), u"not a meeting"_s);
    EXPECT_EQ(idComboBox->count(), 5);

    QStringList entered;
    pages->meetings->didEnterMeeting.listen(window, [&](const QString& identifier) { entered.append(identifier); });
    typeInto(idComboBox->lineEdit(), u"M 11222333"_s);
    pressKey(window, Qt::Key_Return);
    EXPECT_THAT(entered, testing::ElementsAre(u"m11-222-333"_s));
    EXPECT_EQ(idComboBox->itemText(0), u"m11-222-333"_s);
}

TEST_F(MeetingPageTest, TheListsLastTwoEntriesNeverStayInTheField)
{
    const QString first = pages->meetings->itemList().first();
    choose(pages->meetings->itemList().last());
    EXPECT_EQ(pages->meetings->meetingId(), pages->meetings->itemList().last());

    choose(IDS_MRU_LINE_SEPARATOR);
    EXPECT_EQ(idComboBox->currentText(), first);
    {
        const NextBox question(IDS_CANCEL);
        choose(IDS_MRU_CLEAR_HISTORY);
    }
    EXPECT_EQ(idComboBox->currentText(), first);
    EXPECT_EQ(pages->meetings->meetingId(), first);
    {
        const NextBox question;
        choose(IDS_MRU_CLEAR_HISTORY);
    }
    EXPECT_EQ(idComboBox->count(), 1);
    EXPECT_EQ(idComboBox->currentText(), QString());
}

TEST_F(MeetingPageTest, StartsMeetingsAndReportsAFailure)
{
    click(window, IDS_TABPAGE_MEETING_PRESENTATION);
    click(window, IDS_TABPAGE_MEETING_VIDEO_CALL);
    ASSERT_EQ(desktop->notifications.size(), 2);
    EXPECT_TRUE(desktop->notifications[0].title.contains(u"presentation"_s));

    pages->meetings->isOnline.set(false);
    pages->meetings->hostMeetingsEnabled.set(true);
    const NextBox failure;
    click(window, IDS_TABPAGE_MEETING_VIDEO_CALL);
    EXPECT_EQ(failure.title, u"The meeting could not start"_s);
}

TEST_F(MeetingPageTest, ScheduledMeetingsNeedAnAccount)
{
    pages->login->signOut();
    const std::optional<QString> reason = QString(IDS_MEETING_ACCOUNT_REQUIRED_SCHEDULED_MEETINGS);
    EXPECT_CALL(*loginMediator, logInWithReason(reason, _, _)).Times(2);

    click(window, IDS_TABPAGE_MEETING_SCHEDULE);
    click(window, IDS_TABPAGE_MEETING_MY_MEETINGS);
    EXPECT_EQ(Application::windows().size(), 1);
}

TEST_F(MeetingPageTest, HasOneWindowOfEachKindAndTakesThemAlong)
{
    click(window, IDS_TABPAGE_MEETING_SCHEDULE);
    const QPointer<OLWindow> schedule = windowsTitled(IDS_SCHEDULED_MEETING_TITLE).value(0);
    click(window, IDS_TABPAGE_MEETING_MY_MEETINGS);
    click(nullptr, IDS_SCHEDULED_MEETINGS_NEW);
    ASSERT_THAT(windowsTitled(IDS_SCHEDULED_MEETING_TITLE), testing::ElementsAre(schedule.data()));

    click(schedule, IDS_CANCEL);
    EXPECT_FALSE(schedule);
    click(window, IDS_TABPAGE_MEETING_SCHEDULE);
    click(window, IDS_TABPAGE_MEETING_MY_MEETINGS);
    click(window, IDS_TABPAGE_MEETING_CONFERENCE_CALL);
    EXPECT_EQ(Application::windows().size(), 4);

    removePage();
    EXPECT_EQ(Application::windows().size(), 1);
}

} // namespace
} // namespace ol::test
