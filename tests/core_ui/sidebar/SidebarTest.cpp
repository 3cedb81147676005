/*
 * Drives a sidebar and its tab view in a real window, through clicks, keys, the touch bar and
 * direct calls. The test pages write each selection and visibility callback into one list owned by
 * the fixture, and a delegate records which identifiers the sidebar asks to save. Tests change a
 * page's observables or choose an entry, then read the events, the visible text and the saved
 * identifiers. The last two tests need no sidebar: they draw a single narrow button and compare
 * its pixels.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/sidebar/OLSidebarViewController.h"
#include "core_ui/sidebar/SidebarButton.h"
#include "core_ui/windows/OLWindow.h"
#include "tests/support/Menus.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

namespace ol::test {

namespace {

// A sidebar item whose visibility and badge a test can change at any time. The callbacks capture
// this before canShow and badge are constructed, so they must not be called until the constructor
// is done. Events go to a list that the page only refers to, which therefore has to outlive it.
class Page : public OLSidebarItem, public OLSidebarItemPlaceholderCustomizationProvider {
public:
    Page(const QString& name, int sortOrder, QStringList& events)
        : OLSidebarItem({.title = name,
                         .identifier = name,
                         .sortOrder = sortOrder,
                         .canShowView = [this] { return canShow(); },
                         .badgeText = [this] { return badge(); }})
        , m_events(events)
    {
    }

    Observable<bool> canShow{true};
    Observable<QString> badge;

private:
    QString name() const { return sidebarItemData().title; }
    QWidget* loadView() override { return ui::label(u"Page "_s + name()); }
    OLSidebarItemPlaceholderCustomization sidebarItemPlaceholderCustomization() const override
    {
        return {.noAccountTitle = u"Sign in for "_s + name()};
    }
    void sidebarItemDidSelect() override { m_events << u"select "_s + name(); }
    void sidebarItemDidUnselect() override { m_events << u"unselect "_s + name(); }
    void sidebarItemTabDidShow() override { m_events << u"show "_s + name(); }
    void sidebarItemTabWillHide() override { m_events << u"hide "_s + name(); }

    QStringList& m_events;
};

// Shows the selected item's own sign-in title, or an empty text when there is no customization to
// read.
class Placeholder : public OLSidebarItemPlaceholderViewController {
    QWidget* loadView() override
    {
        QLabel* label = ui::label();
        bindText(label,
                 [this] { return placeholderCustomization() ? placeholderCustomization()->noAccountTitle : u""_s; });
        return label;
    }
};

struct Saver : OLSidebarViewDelegate {
    void saveSelectionWithIdentifier(const QString& identifier) override { saved << identifier; }
    QStringList saved;
};

class SidebarTest : public UiTest {
protected:
    SidebarTest()
    {
        sidebar->delegate = saver;
        sidebar->setPlaceholderViewController(make<Placeholder>());
        window = stage.show(ui::Row{ui::withWidth(sidebar->view(), 200), tabView}, {600, 400})->window();
    }

    // The returned pointer is not an owner: the local reference ends here, so the page lives only
    // as long as the sidebar holds it.
    Page* add(const QString& name, int sortOrder)
    {
        const auto page = make<Page>(name, sortOrder, events);
        sidebar->addSidebarItem(page);
        settle();
        return page.get();
    }

    // Taking the events also empties the list, so the next check sees only what happened since.
    QString takeEvents() { return std::exchange(events, {}).join(u", "_s); }

    // Members are destroyed in reverse order, so the list is still there when the sidebar lets go
    // of its pages. The tab view has to come before the sidebar, which is constructed with it.
    QStringList events;
    OLTabView* tabView = new OLTabView;
    const std::shared_ptr<Saver> saver = std::make_shared<Saver>();
    const std::shared_ptr<OLSidebarViewController> sidebar = make<OLSidebarViewController>(tabView);
    OLWindow* window = nullptr;
};

TEST_F(SidebarTest, OrdersBySortOrderThenAsAddedAndLoadsWithoutSelecting)
{
    add(u"C"_s, 300);
    const Page* page = add(u"B1"_s, 200);
    add(u"A"_s, 100);
    add(u"B2"_s, 200);
    // This identifier is taken already. The entry added first stays, at 100, and the list does not
    // grow.
    add(u"A"_s, 400);

    const QStringList expected{u"A"_s, u"B1"_s, u"B2"_s, u"C"_s};
    EXPECT_EQ(sidebar->itemIdentifiers(), expected);
    EXPECT_TRUE(std::ranges::is_sorted(
        expected, {}, [&](const QString& name) { return findButton(window, name)->mapTo(window, QPoint()).y(); }));
    EXPECT_TRUE(page->isViewLoaded());
    EXPECT_EQ(takeEvents(), u""_s);
    EXPECT_TRUE(saver->saved.isEmpty());
}

TEST_F(SidebarTest, SavesWhatIsChosenButNotWhatItFallsBackOn)
{
    add(u"A"_s, 1)->canShow.set(false);
    add(u"B"_s, 2);
    const QPointer<Page> last = add(u"C"_s, 3);

    // An unknown identifier falls back on the first page that can be shown, which is B because A
    // refuses.
    sidebar->selectSidebarItemWithIdentifier(u"missing"_s);
    EXPECT_EQ(takeEvents(), u"show B, select B"_s);

    click(window, u"C"_s);
    // The tabs change before the selection does: both visibility callbacks come first, then
    // unselect and select.
    EXPECT_EQ(takeEvents(), u"hide B, show C, unselect B, select C"_s);
    // Asking for no identifier leaves the present choice alone.
    sidebar->selectSidebarItemWithIdentifier(std::nullopt);
    EXPECT_TRUE(shows(window, u"Page C"_s));

    const QPointer<QWidget> view = last->view();
    sidebar->removeSidebarItemWithIdentifier(u"C"_s);
    settle();
    EXPECT_TRUE(shows(window, u"Page B"_s));
    // Only the start is checked, because the page must hear that it is being hidden before it goes
    // away.
    EXPECT_TRUE(takeEvents().startsWith(u"hide C"_s));
    EXPECT_FALSE(last || view);
    // B was shown twice as a fallback and was never saved; only the click on C counts as a choice.
    EXPECT_EQ(saver->saved, QStringList{u"C"_s});
}

TEST_F(SidebarTest, APageBehindThePlaceholderStillHearsOfItsSelection)
{
    Page* page = add(u"A"_s, 1);
    page->canShow.set(false);

    click(window, u"A"_s);
    // A click on the entry already selected tells the page again, without an unselect in between.
    click(window, u"A"_s);
    EXPECT_TRUE(shows(window, u"Sign in for A"_s));
    EXPECT_EQ(takeEvents(), u"select A, select A"_s);

    page->canShow.set(true);
    // Setting the same value again must not show the page twice: the events below hold a single
    // "show A".
    page->canShow.set(true);
    EXPECT_TRUE(shows(window, u"Page A"_s));
    page->canShow.set(false);
    EXPECT_FALSE(shows(window, u"Page A"_s));
    EXPECT_EQ(takeEvents(), u"show A, hide A"_s);
}

TEST_F(SidebarTest, FollowsBadgesAndAnswersKeyboardAndTouchBar)
{
    add(u"B"_s, 2);
    Page* page = add(u"A"_s, 1);
    auto* first = find<SidebarButton>(window, u"A"_s);
    page->badge.set(u"3"_s);
    EXPECT_EQ(first->face().badgeText, u"3"_s);
    // A count of zero is shown as no badge at all.
    page->badge.set(u"0"_s);
    EXPECT_EQ(first->face().badgeText, u""_s);

    // A sorts above B although it was added later, so one step down from A reaches B.
    focus(first);
    pressKey(window, Qt::Key_Down);
    pressKey(window, Qt::Key_Return);
    EXPECT_EQ(sidebar->selectedIdentifier(), u"B"_s);

    desktop->hasTouchBar.set(true);
    setTouchBar(window, sidebar->makeTouchBar());
    settle();
    clickToolbarItem(touchBarOf(window), u"A"_s);
    EXPECT_TRUE(first->isChecked());
}

TEST_F(SidebarTest, ACompactEntryKeepsItsCount)
{
    SidebarButton button;
    button.resize(52, button.sizeHint().height());
    const auto drawn = [&button](const QString& badge) {
        button.setFace({.title = u"Chat"_s, .image = icon(u"chat"_s), .badgeText = badge});
        return button.grab().toImage();
    };

    // Comparing 3 with 12 as well as with no badge shows that the number itself is drawn, not just
    // a mark.
    const QImage plain = drawn({});
    const QImage three = drawn(u"3"_s);
    const QImage twelve = drawn(u"12"_s);
    EXPECT_NE(three, plain);
    EXPECT_NE(twelve, three);
}

TEST_F(SidebarTest, ACompactBadgeLeavesMostOfItsPictureClear)
{
    // A picture that fills its whole square, in a colour that nothing else has.
    QPixmap square(Metric::Icon, Metric::Icon);
    square.fill(Qt::magenta);
    SidebarButton button;
    button.resize(52, button.sizeHint().height());
    const auto pictureShown = [&](const QString& badge, bool isSelected) {
        button.setFace({.title = u"Vantor"_s, .image = QIcon(square), .badgeText = badge, .isSelected = isSelected});
        const QImage drawn = button.grab().toImage();
        int count = 0;
        // Only pixels of the exact colour count, so one that a badge covers or blends into is lost
        // to the picture.
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                count += drawn.pixelColor(x, y) == QColor(Qt::magenta);
        }
        return count;
    };

    // Without a badge the picture has to appear whole and unscaled, or the share measured below
    // would mean nothing. A picture 20 pixels wide would give 400, of which 300 must remain.
    const int whole = pictureShown({}, false);
    ASSERT_EQ(whole, Metric::Icon * Metric::Icon);
    for (const QString& badge : {u"★"_s, u"2"_s, u"12"_s}) {
        for (const bool isSelected : {false, true}) {
            SCOPED_TRACE(badge.toStdString() + (isSelected ? " selected" : ""));
            EXPECT_GE(pictureShown(badge, isSelected), whole * 3 / 4);
        }
    }
}

} // namespace

} // namespace ol::test
