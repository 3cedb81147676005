/*
 * Checks how long a popover lives and where it stands: what keeps it alive, what closes it, and
 * how its window keeps to the screen and off its anchor. Each test opens a host window, shows a
 * popover on one of the host's widgets and reads the outcome from geometry, a weak pointer or the
 * content's log. After a move or a change of size, settle() has to run before the geometry is
 * read.
 */
#include "core_ui/windows/OLPopover.h"
#include "tests/core_ui/windows/WindowProbes.h"
#include "tests/support/UiTest.h"

#include <QScreen>
#include <QTest>

namespace ol {
namespace {

using namespace test;
using testing::ElementsAre;
using PopoverTest = UiTest;

// Being content and delegate at once, it writes view hooks and popover notices to one log, so
// their order relative to each other can be checked.
struct Content : probes::View, OLPopoverDelegate {
    void popoverWillShow(OLPopover&) override { log << u"will show"_s; }
    void popoverDidClose(OLPopover&) override { log << u"did close"_s; }
};

QRect onScreen(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

TEST_F(PopoverTest, TransientOneHoldsItselfUntilAClickOutside)
{
    const auto host = probes::shownWindow();
    const auto content = make<Content>();
    auto popover = make<OLPopover>(content);
    popover->setDelegate(content);
    popover->showRelativeToRect({}, host->ui->ok, Qt::BottomEdge);
    // The exchange drops the test's only pointer, so from here on the shown popover has to hold
    // itself.
    const std::weak_ptr weak = std::exchange(popover, nullptr);

    EXPECT_EQ(content->window()->focusWidget(), content->ui->field);

    QTest::mouseClick(content->window(), Qt::LeftButton, {}, {20, 20});
    EXPECT_FALSE(weak.expired());
    // The point lies outside the popover's window, up and left of it. The press alone must close
    // it, without a release.
    QTest::mousePress(content->window(), Qt::LeftButton, {}, {-20, -20});
    EXPECT_TRUE(weak.expired());
    EXPECT_THAT(content->log, ElementsAre("load", "will show", "appear", "disappear", "did close"));
}

TEST_F(PopoverTest, PersistentOneFollowsItsAnchorAndGoesWithIt)
{
    const auto host = probes::shownWindow();
    const auto popover = make<OLPopover>(make<Content>(), OLPopover::Behavior::Persistent);
    popover->showRelativeToRect({}, host->ui->ok, Qt::RightEdge);
    // Escape must leave a persistent popover open, which the check of isShown() below proves.
    QTest::keyClick(popover->window(), Qt::Key_Escape);
    host->window()->move(100, 200);
    settle();
    ASSERT_TRUE(popover->isShown());
    // QRect::right() is left + width - 1, so an anchor at x 100 that is 80 wide gives 179 and the
    // popover starts at 180.
    EXPECT_EQ(popover->window()->x(), onScreen(host->ui->ok).right() + 1);

    host->close();
    EXPECT_FALSE(popover->isShown());
    host->showWindow();
    popover->showRelativeToRect({}, host->ui->ok, Qt::RightEdge);
    EXPECT_TRUE(popover->contentViewController()->view()->isVisible());
}

TEST_F(PopoverTest, StaysOnScreenAndOffItsAnchorAsItsContentGrows)
{
    const auto host = probes::shownWindow();
    const QRect screen = host->window()->screen()->availableGeometry();
    const QPoint farCorner(screen.width() - host->window()->width(), screen.height() - host->window()->height());

    for (const QPoint position : {QPoint(), farCorner}) {
        for (const Qt::Edge edge : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge}) {
            host->window()->move(position);
            const auto content = make<Content>();
            const auto popover = make<OLPopover>(content);
            popover->showRelativeToRect({}, host->ui->field, edge);
            // Growing the content after showing forces a second placement, which must respect the
            // screen and the anchor too.
            content->ui->label->setMinimumSize(320, 240);
            settle();

            const QRect frame = popover->window()->geometry();
            EXPECT_TRUE(frame.contains(onScreen(content->ui->cancel))) << edge;
            EXPECT_GT(frame.height(), 240) << edge;
            EXPECT_TRUE(screen.contains(frame)) << edge;
            EXPECT_FALSE(frame.intersects(onScreen(host->ui->field))) << edge;
            popover->close();
        }
    }
}

} // namespace
} // namespace ol
