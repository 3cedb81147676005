/*
 * Drives toolbars as a user would, by clicking items, narrowing the bar and moving the focus with
 * Tab. The fixture builds items whose action appends its sender to one list, so a test reads from
 * that list which item fired, from which view and how often. Observables switch items and segments
 * on, off or out of sight while the bar is shown. Where a change reaches the layout or the touch
 * bar through events, a short wait comes before the check.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/touch_bar/OLTouchBar.h"
#include "core_ui/windows/OLWindow.h"
#include "tests/support/Menus.h"
#include "tests/support/UiTest.h"

#include <QTest>

namespace ol::test {
namespace {

class ToolbarTest : public UiTest {
protected:
    OLToolbarItemParameter button(const QString& identifier, int priority = 0)
    {
        return {.identifier = identifier,
                .label = identifier,
                .image = icon(u"chat"_s),
                .visibilityPriority = priority,
                .action = record()};
    }

    ToolbarAction record()
    {
        return [this](const ToolbarSender& sender) { m_senders.append(sender); };
    }

    QList<ToolbarSender> m_senders;
};

TEST_F(ToolbarTest, SegmentsHaveTheirOwnTagMenuAndState)
{
    Observable<bool> canPause{false};
    // A segment with a menu opens it instead of running the action, so three clicks leave only two
    // senders.
    const auto speeds = makeMenu(nullptr, {{.title = u"Double"_s}});
    OLToolbar toolbar(
        nullptr,
        {{
            .identifier = u"player"_s,
            .type = ToolbarItemType::Segmented,
            .action = record(),
            .segments = {{.tag = 220, .label = u"Play"_s, .toggled = false},
                         {.tag = 230, .label = u"Pause"_s, .disabledTooltip = u"Nothing plays"_s, .enabled = canPause},
                         {.tag = 240, .tooltip = u"Speed"_s, .menu = speeds}},
        }});
    toolbar.show();
    const OLPullDownButton* pause = toolbarButton(&toolbar, u"player"_s, 1);
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_TRUE(pause->toolTip().contains(u"Nothing plays"));

    canPause.set(true);
    // The explanation belongs to the disabled state, and this segment has no tooltip of its own.
    EXPECT_TRUE(pause->toolTip().isEmpty());
    for (int segment = 0; segment < 3; ++segment)
        clickToolbarItem(&toolbar, u"player"_s, segment);
    ASSERT_EQ(m_senders.size(), 2);
    EXPECT_EQ(m_senders[0].tag, 220);
    EXPECT_EQ(m_senders[1].tag, 230);
    // The state comes from the caller, who said false; the click does not switch it.
    EXPECT_FALSE(toolbarButton(&toolbar, u"player"_s)->isChecked());
    EXPECT_EQ(openMenu(), speeds.get());
    speeds->close();

    // Switching off the whole item overrides the segment, whose own observable is still true.
    toolbar.item(u"player"_s)->setItemEnabled(false);
    EXPECT_FALSE(pause->isEnabled());
}

TEST_F(ToolbarTest, ARuleDividesTheSegmentsThatAreShown)
{
    Observable<bool> pauseHidden{false};
    const auto speeds = makeMenu(nullptr, {{.title = u"Double"_s}});
    OLToolbar toolbar(nullptr, {{
                                   .identifier = u"player"_s,
                                   .type = ToolbarItemType::Segmented,
                                   .segments = {{.label = u"Play"_s},
                                                {.label = u"Pause"_s, .hidden = pauseHidden},
                                                {.tooltip = u"Speed"_s, .menu = speeds}},
                               }});
    toolbar.show();
    QWidget* item = toolbar.item(u"player"_s);
    // Looks at the pixel just left of a segment's button, at half height, and compares it with the
    // border colour. A larger offset finds a second rule beside the first.
    const auto ruledBefore = [&](int segment, int offset = 1) {
        const QImage image = item->grab().toImage();
        const int x = toolbarButton(&toolbar, u"player"_s, segment)->x() - offset;
        return image.pixelColor(x, item->height() / 2) == Theme::color(ColorRole::Border, item);
    };
    EXPECT_TRUE(ruledBefore(1));
    EXPECT_TRUE(ruledBefore(2));

    pauseHidden.set(true);
    // The layout closes the gap only after events have run.
    QTest::qWait(1);
    EXPECT_TRUE(ruledBefore(2));
    EXPECT_FALSE(ruledBefore(2, 2)) << "one rule for one gap";
}

TEST_F(ToolbarTest, LowestPriorityOverflowsFirstAndStillWorks)
{
    OLToolbar toolbar(
        nullptr, {button(u"a"_s, -1000), button(u"b"_s), toolbarFlexibleSpace(), button(u"c"_s), button(u"d"_s, 1000)});
    toolbar.show();
    EXPECT_FALSE(toolbar.overflowButton()->isVisible());

    // One pixel too few is enough to overflow. "a" goes first with the lowest priority; of "b" and
    // "c", both at 0, the later one gives way, while "d" at 1000 stays.
    toolbar.resize(toolbar.sizeHint() - QSize(1, 0));
    ASSERT_TRUE(dropMenu(toolbar.overflowButton()));
    EXPECT_EQ(menuTitles(*openMenu()), (QStringList{u"a"_s, u"c"_s}));
    chooseOpenMenuItem({u"c"_s});
    ASSERT_EQ(m_senders.size(), 1);
    EXPECT_EQ(m_senders[0].identifier, u"c"_s);
    // The sender names the overflow button, since the item's own button is not on show to anchor
    // anything.
    EXPECT_EQ(m_senders[0].view, toolbar.overflowButton());

    // Room comes back, and an item goes while the overflow menu lists it.
    dropMenu(toolbar.overflowButton());
    // The open menu still lists "a", but choosing it must not fire the action of an item that is
    // gone. Its room lets "c" return to the bar, so the overflow ends empty.
    toolbar.removeItem(u"a"_s);
    QTest::qWait(1);
    chooseOpenMenuItem({u"a"_s});
    EXPECT_EQ(m_senders.size(), 1);
    EXPECT_TRUE(toolbar.overflowItems().isEmpty());
}

TEST_F(ToolbarTest, ItemsKeepTheirPlaceAndTabOrderAsTheyComeAndGo)
{
    Observable<bool> hidden{true};
    OLToolbarItemParameter monitor = button(u"monitor"_s);
    monitor.hidden = hidden;
    OLToolbar toolbar(nullptr, {monitor, button(u"update"_s)});
    toolbar.resize(400, 44);
    toolbar.show();
    // Index 0 counts the hidden monitor item as well, so "close" comes before it and the monitor
    // later appears between the other two.
    toolbar.insertItem(0, button(u"close"_s));
    EXPECT_EQ(toolbarIdentifiers(&toolbar), (QStringList{u"close"_s, u"update"_s}));

    hidden.set(false);
    EXPECT_TRUE(toolbar.item(u"monitor"_s)->isVisible());
    EXPECT_LT(toolbar.item(u"close"_s)->geometry().right(), toolbar.item(u"monitor"_s)->x());
    EXPECT_LT(toolbar.item(u"monitor"_s)->geometry().right(), toolbar.item(u"update"_s)->x());

    // Focus moves by key only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&toolbar));
    toolbarButton(&toolbar, u"close"_s)->setFocus();
    // "close" was created last but stands first, so Tab has to follow the places and not the order
    // of creation.
    QTest::keyClick(toolbar.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(toolbar.focusWidget(), toolbarButton(&toolbar, u"monitor"_s));
}

TEST_F(ToolbarTest, TouchBarShowsOnlyWhereOfferedAndEndsWithItsOwner)
{
    auto owner = make<Object>();
    // The action captures the fixture and not the owner, so only the touch bar itself can silence
    // it once the owner is gone.
    const OLTouchBar bar{.owner = owner.get(),
                         .items = {{.identifier = u"lock"_s, .title = u"Lock"_s, .action = record()}}};
    OLWindow window;
    window.show();

    Desktop::current().hasTouchBar.set(false);
    setTouchBar(&window, bar);
    EXPECT_EQ(touchBarOf(&window), nullptr);

    Desktop::current().hasTouchBar.set(true);
    // The bar is set again, because the first attempt was dropped while no touch bar was offered.
    setTouchBar(&window, bar);
    window.resize(400, 200);
    QTest::qWait(1);
    clickToolbarItem(touchBarOf(&window), u"lock"_s);
    owner.reset();
    clickToolbarItem(touchBarOf(&window), u"lock"_s);
    EXPECT_EQ(m_senders.size(), 1);
}

} // namespace
} // namespace ol::test
