/*
 * Drives the notification center through a real window and reads back the text of its visible
 * labels. The fixture owns three list view models, and open() wires them into a new view
 * controller. Tests fill or empty the lists before or after that and compare the headings, rows
 * and placeholder that come out. As the lists outlive the controller, a second open() shows what a
 * fresh one makes of lists that are already filled.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "partner_list/notifications/NotificationCenterTexts.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterItemView.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterViewController.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "tests/support/UiTest.h"

#include <QLabel>

using namespace testing;

namespace ol::test {
namespace {

struct MockItem : OLPartnerListNotificationCenterItem {
    MOCK_METHOD(void, performAction, (QObject*), (override));
    MOCK_METHOD(void, performButtonAction, (QObject*), (override));
    MOCK_METHOD(void, performRightClickAction, (QObject*), (override));
    // Reports back while still inside the call, so a live delegate must be set before the picture
    // is asked for.
    void loadInitialAccountPicture() override { delegate.lock()->updateAccountPictureWithAccountId(accountId, {}); }

    quint64 accountId = 0;
};

std::shared_ptr<MockItem> newItem(const QString& title)
{
    // A strict mock fails on any action that a test has not announced, so tests that only read
    // labels also prove that showing a row triggers none.
    auto item = std::make_shared<StrictMock<MockItem>>();
    item->title.set(title);
    return item;
}

std::shared_ptr<OLPLNotificationCenterListViewModel> newList(const QString& title)
{
    auto list = std::make_shared<OLPLNotificationCenterListViewModel>();
    list->title = title;
    return list;
}

class NotificationCenterTest : public UiTest {
protected:
    void open()
    {
        const auto viewModel = std::make_shared<OLPLNotificationCenterViewModel>();
        viewModel->serviceCaseViewModel = cases;
        viewModel->contactRequestViewModel = requests;
        viewModel->contactSuggestionViewModel = suggestions;
        const auto pictures = std::make_shared<sample::SampleAccountPictureLoaderFactory>();
        window =
            stage.show(make<OLPartnerListNotificationCenterViewController>(viewModel, pictures), {400, 500})->window();
    }

    /// From top to bottom.
    QString lines() const
    {
        settle();
        // Keyed by the label's top edge in window coordinates, so the map's order is the order on
        // screen. Of two labels at the same height only the one visited last would remain.
        QMap<int, QString> byHeight;
        for (QWidget* widget : visibleWidgets(window)) {
            if (const auto* label = qobject_cast<QLabel*>(widget))
                byHeight.insert(label->mapTo(window, QPoint()).y(), label->text());
        }
        return byHeight.values().join(u'|');
    }

    const std::shared_ptr<OLPLNotificationCenterListViewModel> cases = newList(u"Cases"_s);
    const std::shared_ptr<OLPLNotificationCenterListViewModel> requests = newList(u"Requests"_s);
    const std::shared_ptr<OLPLNotificationCenterListViewModel> suggestions = newList(u"Suggestions"_s);
    const QString placeholder = L10nGlobal::IDS_NO_NOTIFICATIONS_AVAILABLE;
    OLWindow* window = nullptr;
};

TEST_F(NotificationCenterTest, HeadingsAndThePlaceholderFollowTheLists)
{
    open();
    EXPECT_TRUE(lines().startsWith(placeholder));

    requests->notifications.append(newItem(u"A"_s));
    requests->notifications.insert(0, newItem(u"B"_s));
    cases->notifications.append(newItem(u"C"_s));
    // B went in at index 0 but shows below A, which was there first. A list that is set in one go
    // keeps its own order, as D and E do further down.
    EXPECT_EQ(lines(), u"Cases|C|Requests|A|B"_s);

    requests->notifications.remove(0, 2);
    EXPECT_EQ(lines(), u"Cases|C"_s);
    cases->notifications.clear();
    EXPECT_TRUE(lines().startsWith(placeholder));
    cases->notifications.set({newItem(u"D"_s), newItem(u"E"_s)});
    EXPECT_EQ(lines(), u"Cases|D|E"_s);
    cases->notifications.remove(0, 2);
    EXPECT_TRUE(lines().startsWith(placeholder));
}

TEST_F(NotificationCenterTest, SuggestionsCountOnlyIfTheyWereThereAtTheStart)
{
    open();
    suggestions->notifications.append(newItem(u"S"_s));
    // The list was empty when the controller was made, so its row appears without putting the
    // placeholder away.
    EXPECT_EQ(lines(), placeholder + u"|Suggestions|S"_s);
    cases->notifications.append(newItem(u"C"_s));
    cases->notifications.remove(0);
    // The case took the placeholder away and its removal brought it back, now below the
    // suggestions.
    EXPECT_EQ(lines(), u"Suggestions|S|"_s + placeholder);

    open();
    EXPECT_EQ(lines(), u"Suggestions|S"_s);
}

TEST_F(NotificationCenterTest, ARowJoinsLinesAndShowsItsPictureOnceThatHasLoaded)
{
    const auto item = newItem(u"<b>Ines</b>"_s);
    item->text.set(u"One\ntwo\r\nthree"_s);
    item->accountId = 7;
    requests->notifications.set({item, newItem(u"Nobody"_s)});
    open();

    // Each line break character becomes one space: \n gives one and \r\n gives two, hence the
    // wider gap before "three". The tags in the title stay in the label's text unchanged.
    EXPECT_EQ(lines(), u"Requests|<b>Ines</b>|One two  three|Nobody"_s);
    // The first item has account id 7 and the second keeps 0; only the first gets a picture view.
    EXPECT_TRUE(tryFind<OLAccountImageView>(find<OLPartnerListNotificationCenterItemView>(window, item->title())));
    EXPECT_FALSE(tryFind<OLAccountImageView>(find<OLPartnerListNotificationCenterItemView>(window, u"Nobody"_s)));
}

TEST_F(NotificationCenterTest, ClicksAndKeysReachTheItemWhichMayRemoveItself)
{
    const auto item = newItem(u"Ines"_s);
    item->showButton.set(true);
    requests->notifications.append(item);
    open();
    // Looked up by type alone, so this has to happen while there is just one row.
    auto* row = find<OLPartnerListNotificationCenterItemView>(window);
    cases->notifications.append(newItem(u"Another"_s));

    // Two calls in all for the double click and the space key, so the second press of a double
    // click must not count as another action.
    EXPECT_CALL(*item, performAction(row)).Times(2);
    doubleClickAt(row, {2, 2});
    focus(row);
    pressKey(row, Qt::Key_Space);

    EXPECT_CALL(*item, performRightClickAction(row));
    clickAt(row, {2, 2}, Qt::RightButton);

    // The action empties the list while the click on the row's own button is still being handled.
    // The row has to survive losing its item at that moment, and the row in the other list keeps
    // the placeholder away.
    EXPECT_CALL(*item, performButtonAction).WillOnce([this] { requests->notifications.clear(); });
    click(row, u"Accept"_s);
    EXPECT_EQ(lines(), u"Cases|Another"_s);
}

} // namespace
} // namespace ol::test
