#include "core_ui/controls/OLMouseDownComboBox.h"
#include "foundation/NotificationCenter.h"
#include "main_window_pages/recent_partners/OLMRUPanel.h"
#include "main_window_pages/recent_partners/RecentPartnerList.h"
#include "main_window_pages/remote_control/RemoteControlPageTexts.h"
#include "main_window_pages/this_computer/ThisComputerTexts.h"
#include "sample_host/main_window_pages/remote_control/SampleUnattendedAccess.h"
#include "tests/main_window_pages/ConnectionPageTest.h"

#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace ol::test {

using namespace L10nGlobal;

namespace {

class RemoteControlPageTest : public ConnectionPageTest {
protected:
    RemoteControlPageTest()
        : ConnectionPageTest(OLMainWindowTabIdentifierRemoteControl)
    {
    }

    static RecentPartnerList* list() { return tryFind<RecentPartnerList>(nullptr); }

    static QStringList rows()
    {
        QStringList texts;
        for (int row = 0; list() && row < list()->items.count(); ++row)
            texts << list()->items.index(row, 0).data().toString();
        return texts;
    }

    static void clickRow(int row) { clickAt(list()->viewport(), {60, row * RecentPartnerList::RowHeight + 10}); }
    void openList() { clickAt(box, {box->width() - 10, box->height() / 2}); }
    void removePage()
    {
        controller->sidebar()->removeSidebarItemWithIdentifier(OLMainWindowTabIdentifierRemoteControl);
    }

    OLMouseDownComboBox* const box = find<OLMouseDownComboBox>(window);
    sample::SampleUnattendedAccess& options = *pages->unattendedAccess;
};

TEST_F(RemoteControlPageTest, ConnectsInTheChosenModeAndCanBeStopped)
{
    typeInto(box, u"604 118 352"_s);
    pressKey(window, Qt::Key_Return);
    EXPECT_EQ(takeSessions(), u"control 604118352"_s);

    click(window, IDS_FTRANS);
    click(window, IDS_CONNECT);
    EXPECT_EQ(takeSessions(), u"files 604118352"_s);

    click(window, IDS_CONNECT);
    click(window, IDS_ABORT_CONNECTION);
    EXPECT_EQ(takeSessions(), u""_s);
}

TEST_F(RemoteControlPageTest, ShowsTheErrorAsASheetAndKeepsTheText)
{
    typeInto(box, u"<b>12"_s);
    click(window, IDS_CONNECT);

    EXPECT_EQ(shownBox().sheetParent, window);
    shownBox().pressDefault();
    EXPECT_EQ(box->currentText(), u"<b>12"_s);
}

TEST_F(RemoteControlPageTest, AddsATypedIdentifierToThePartnerListOnce)
{
    typeInto(box, u"377 420 815"_s);
    click(window, IDS_RC_PAGE_ADD_PARTNER);
    pressKey(findButton(nullptr, IDS_CANCEL)->window(), Qt::Key_Return);

    EXPECT_TRUE(pages->dialer->computerWithIdentifier(u"377420815"_s));
    EXPECT_FALSE(shows(window, IDS_RC_PAGE_ADD_PARTNER));
}

TEST_F(RemoteControlPageTest, ReplacesThePassword)
{
    const QString old = pages->incoming->orvalinkPassword();
    click(window, IDS_NEW_PASSWORD);
    EXPECT_FALSE(shows(window, old));
    EXPECT_TRUE(shows(window, pages->incoming->orvalinkPassword()));
}

TEST_F(RemoteControlPageTest, StartWithSystemStaysTickedUntilConfirmed)
{
    QAbstractButton* option = findButton(window, IDS_UNATTENDED_START_WITH_SYSTEM);
    click(option);
    EXPECT_TRUE(option->isChecked());
    shownBox().pressEscape();
    EXPECT_TRUE(option->isChecked());

    click(option);
    shownBox().press(IDS_DISABLE);
    settle();
    EXPECT_FALSE(option->isChecked());

    click(option);
    EXPECT_TRUE(option->isChecked() && shownBoxes().isEmpty());
}

TEST_F(RemoteControlPageTest, EasyAccessFollowsTheAssignmentAndTheRevokePrompt)
{
    QAbstractButton* option = findButton(window, IDS_GRANT_EASY_ACCESS);
    click(option);
    pressKey(window->attachedSheet(), Qt::Key_Escape);
    EXPECT_FALSE(option->isChecked());

    click(option);
    pressKey(window->attachedSheet(), Qt::Key_Return);
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(option->text(), IDS_EASYACCESS_GRANTED_FOR_ACCOUNT_P1(sample::SampleAccount::userName));

    click(option);
    shownBox().press(IDS_CANCEL);
    settle();
    EXPECT_TRUE(option->isChecked());
    click(option);
    shownBox().press(IDS_REMOVE);
    settle();
    EXPECT_FALSE(option->isChecked());

    click(option);
    EXPECT_TRUE(option->isChecked() && !window->attachedSheet());

    options.assignedAccountName.set({});
    const QStringList byManagerCount{IDS_GRANT_EASY_ACCESS, IDS_EASYACCESS_GRANTED_FOR_MANAGERS,
                                     IDS_EASYACCESS_GRANTED_FOR_MANAGERS_P1(2)};
    for (int count = 0; count < byManagerCount.size(); ++count) {
        options.easyAccessManagerCount.set(count);
        EXPECT_EQ(option->text(), byManagerCount[count]);
    }
}

TEST_F(RemoteControlPageTest, TypingFiltersThePanelAndKeepsTheKeyboard)
{
    typeInto(box, u"in"_s);
    EXPECT_EQ(rows(), QStringList{u"Ines Duarte"_s});
    EXPECT_TRUE(box->hasFocus());

    typeInto(box, u"nobody"_s);
    EXPECT_FALSE(list());
    typeInto(box, u"1"_s);
    ASSERT_TRUE(list());
    pressKey(window, Qt::Key_Backspace);
    EXPECT_FALSE(list());
}

TEST_F(RemoteControlPageTest, PicksAndDeletesPartnersWithTheKeyboard)
{
    focus(box);
    pressKey(window, Qt::Key_Down);
    EXPECT_EQ(rows(), (QStringList{u"Workstation 2"_s, u"Ines Duarte"_s, u"540 872 193"_s, u"Mail relay"_s,
                                   u"192.0.2.24"_s, IDS_MRU_NEARBY}));
    EXPECT_EQ(box->currentText(), u"Workstation 2"_s);

    pressKey(window, Qt::Key_Delete);
    EXPECT_EQ(rows().first(), u"Ines Duarte"_s);
    EXPECT_FALSE(list()->items.hasSelection());

    pressKey(window, Qt::Key_Down);
    pressKey(window, Qt::Key_Return);
    EXPECT_FALSE(list());
    EXPECT_EQ(takeSessions(), u""_s);
    pressKey(window, Qt::Key_Return);
    EXPECT_EQ(takeSessions(), u"control 846305129"_s);
}

TEST_F(RemoteControlPageTest, DeleteEditsTheTextOnceTheCaretHasMoved)
{
    typeInto(box, u"work"_s);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Home, Qt::Key_Delete})
        pressKey(window, key);
    EXPECT_EQ(box->currentText(), u"orkstation 2"_s);
    EXPECT_TRUE(rows().contains(u"Workstation 2"_s));
}

TEST_F(RemoteControlPageTest, PicksAndDeletesPartnersWithTheMouse)
{
    typeInto(box, u"mail"_s);
    clickAt(list()->viewport(), list()->deleteButtonRect(0).center());
    EXPECT_EQ(rows().size(), 5);
    EXPECT_FALSE(rows().contains(u"Mail relay"_s));

    clickRow(2);
    EXPECT_FALSE(list());
    EXPECT_EQ(box->currentText(), u"540 872 193"_s);

    openList();
    clickRow(4);
    EXPECT_EQ(box->currentText(), u"540 872 193"_s);
    EXPECT_TRUE(findButton(nullptr, IDS_ADD));
}

TEST_F(RemoteControlPageTest, ThePanelHangsBelowTheFieldAndStaysOnScreen)
{
    pages->dialer->recentPartners.set(pages->dialer->recentPartners().first(2));
    openList();
    const QWidget* panel = list()->window();
    const auto belowField = [&] { return box->mapToGlobal(QPoint(0, box->height())); };
    // Two rows and the rounded frame round them.
    EXPECT_EQ(panel->geometry(), QRect(belowField(), QSize(box->width(), 86)));

    window->move(window->pos() + QPoint(30, 20));
    window->resize(window->width() + 40, window->height());
    settle();
    EXPECT_EQ(panel->geometry(), QRect(belowField(), QSize(box->width(), 86)));

    pages->dialer->recentPartners.set(QList<OLMRURemoteControlItem>(100, {.name = u"PC"_s}));
    settle();
    EXPECT_TRUE(panel->screen()->availableGeometry().contains(panel->geometry()));
    EXPECT_TRUE(list()->verticalScrollBar()->isVisible());

    NotificationCenter::post(MainWindowMRUPopupShouldCloseNotification);
    EXPECT_FALSE(list());
}

TEST_F(RemoteControlPageTest, TheClickThatClosesThePanelDoesNothingElse)
{
    QAbstractButton* files = findButton(window, IDS_FTRANS);
    const auto clickThroughWindow = [&] {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, files->mapTo(window, QPoint(8, 8)));
        settle();
    };

    focus(box);
    openList();
    clickThroughWindow();
    EXPECT_FALSE(list() || files->isChecked());
    EXPECT_TRUE(box->hasFocus());

    clickThroughWindow();
    EXPECT_TRUE(files->isChecked());
}

TEST_F(RemoteControlPageTest, RemovingThePageTakesItsPanelAndClickMonitorAlong)
{
    openList();
    removePage();
    settle();
    EXPECT_FALSE(list());

    click(window, u"Meeting"_s);
    EXPECT_EQ(controller->sidebar()->selectedIdentifier(), OLMainWindowTabIdentifierMeeting);
}

TEST_F(RemoteControlPageTest, WindowsThatComeAndGoLeaveThePanelsCloseAnnouncementNoFuller)
{
    const auto& announcement = NotificationCenter::named(MainWindowMRUPopupShouldCloseNotification);
    const auto mostHeldOver = [&](int windows) {
        size_t most = 0;
        for (int count = 0; count < windows; ++count) {
            std::weak_ptr<sample::SamplePagesWindow> gone;
            {
                sample::Stage other;
                const auto controller = sample::showPages(other, OLMainWindowTabIdentifierRemoteControl);
                gone = controller;
                most = std::max(most, announcement.heldListenerCount());
                controller->close();
                other.release();
            }
            EXPECT_TRUE(gone.expired());
        }
        return most;
    };

    // The panels of each window listen to it; those of the windows that have gone do not stay.
    const size_t atFirst = mostHeldOver(10);
    EXPECT_LE(mostHeldOver(20), atFirst);
}

TEST_F(RemoteControlPageTest, ASheetOutlivesItsPage)
{
    click(window, IDS_UNATTENDED_START_WITH_SYSTEM);
    removePage();
    settle();
    shownBox().press(IDS_DISABLE);
    settle();
    EXPECT_FALSE(options.startOnSystemState());
}

} // namespace

} // namespace ol::test
