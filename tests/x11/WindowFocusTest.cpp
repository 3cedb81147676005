#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLPopover.h"
#include "tests/core_ui/windows/WindowProbes.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace ol {
namespace {

using namespace test;
using WindowFocusTest = UiTest;

bool becomesKey(OLWindow* window)
{
    return waitUntil([window] { return window->isKeyWindow(); });
}

/// Whether the screen comes to show the background colour of `window` at its centre.
bool comesToBeOnTop(OLWindow* window)
{
    return waitUntil([window] {
        const QPoint center = window->geometry().center();
        const QImage pixel = window->screen()->grabWindow(0, center.x(), center.y(), 1, 1).toImage();
        return pixel.pixelColor(0, 0) == window->backgroundColor();
    });
}

std::shared_ptr<OLWindowController> coloredWindow(const QColor& color)
{
    auto controller = make<OLWindowController>();
    controller->window()->setBackgroundColor(color);
    controller->window()->setContentSize({300, 200});
    return controller;
}

TEST_F(WindowFocusTest, OrderingChangesTheStackingAndLeavesTheKeyboard)
{
    const auto working = coloredWindow(Qt::red);
    const auto other = coloredWindow(Qt::blue);
    working->showWindow();
    ASSERT_TRUE(becomesKey(working->window()));

    other->window()->orderFront();
    EXPECT_TRUE(comesToBeOnTop(other->window()));
    other->window()->orderBack();
    EXPECT_TRUE(comesToBeOnTop(working->window()));
    EXPECT_EQ(Application::keyWindow(), working->window());

    other->window()->setLevel(WindowLevel::Floating);
    working->showWindow();
    EXPECT_TRUE(comesToBeOnTop(other->window()));
}

TEST_F(WindowFocusTest, ShowingRestoresAMinimisedWindowWhoseViewNeverDisappeared)
{
    const auto content = make<probes::View>();
    const auto controller = make<OLWindowController>();
    controller->setContentViewController(content);
    controller->showWindow();
    OLWindow* window = controller->window();
    ASSERT_TRUE(becomesKey(window));

    window->miniaturize();
    ASSERT_TRUE(waitUntil([window] { return !window->isKeyWindow(); }));
    EXPECT_FALSE(controller->isWindowVisible());

    controller->showWindow();
    EXPECT_TRUE(becomesKey(window));
    EXPECT_TRUE(waitUntil([window] { return window->isOnScreen(); }));
    EXPECT_THAT(content->log, testing::ElementsAre("load", "appear"));
}

TEST_F(WindowFocusTest, SheetTakesTheKeyboardAndGivesItBack)
{
    const auto parent = probes::shownWindow();
    ASSERT_TRUE(becomesKey(parent->window()));

    const auto sheet = make<probes::Dialog>();
    parent->window()->olBeginSheet(sheet);
    ASSERT_TRUE(becomesKey(sheet->window()));
    EXPECT_EQ(QApplication::focusWidget(), sheet->ui->field);
    EXPECT_EQ(Application::mainWindow(), parent->window());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(becomesKey(parent->window()));
}

TEST_F(WindowFocusTest, PersistentPopoverLeavesTheKeyboardWhereItIs)
{
    const auto host = probes::shownWindow();
    ASSERT_TRUE(becomesKey(host->window()));

    const auto popover = make<OLPopover>(make<probes::View>(), OLPopover::Behavior::Persistent);
    popover->showRelativeToRect({}, host->ui->ok, Qt::RightEdge);
    ASSERT_TRUE(waitUntil([&] { return popover->window()->windowHandle()->isExposed(); }));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), host->ui->field);
}

} // namespace
} // namespace ol
