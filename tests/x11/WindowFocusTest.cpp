/*
 * Checks with a real window manager how the application's windows take the keyboard, stack,
 * minimise and come back. The window manager acts in its own time, so results are polled for, and
 * a fixed wait precedes a check that something has not changed. What is on top is read from the
 * screen's pixels or from the window manager's stacking list, while xdotool and a second program
 * play the user.
 */
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLPopover.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "tests/core_ui/windows/WindowProbes.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/NothingShows.h"
#include "tests/support/UiTest.h"
#include "tests/x11/Programs.h"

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
    // The windows belong to this process, which has to handle their events while it waits;
    // `eventually` turns no event loop and would not do here.
    return waitUntil([window] { return window->isKeyWindow(); });
}

/// Whether the screen comes to show the background colour of `window` at its centre.
bool comesToBeOnTop(OLWindow* window)
{
    return waitUntil([window] {
        const QPoint center = window->geometry().center();
        // Window 0 grabs the screen itself, including whatever covers `window`. The answer tells
        // something about stacking only if the rivals overlap at this point and have another
        // colour.
        const QImage pixel = window->screen()->grabWindow(0, center.x(), center.y(), 1, 1).toImage();
        return pixel.pixelColor(0, 0) == window->backgroundColor();
    });
}

/// The windows as the window manager stacks them, the lowest first.
QList<WId> stackingOrder()
{
    // _NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600003
    const QString ids = outputOf(u"xprop"_s, {u"-root"_s, u"_NET_CLIENT_LIST_STACKING"_s}).section(u'#', 1);
    // For the line above, the part after '#' gives 4194311 and 6291459. Base 16 accepts the 0x
    // prefix, and trimming removes the spaces and the final line break. Without a '#' the list
    // stays empty.
    QList<WId> order;
    for (const QString& id : ids.split(u',', Qt::SkipEmptyParts))
        order << id.trimmed().toULongLong(nullptr, 16);
    return order;
}

bool standsAbove(const QWidget* upper, const QWidget* lower)
{
    const QList<WId> order = stackingOrder();
    const qsizetype below = order.indexOf(lower->winId());
    // A missing `lower` has index -1, which any listed `upper` would exceed, so it is ruled out
    // first. A missing `upper` gives -1 and fails by itself.
    return below >= 0 && order.indexOf(upper->winId()) > below;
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
    // Neither ordering call may have moved the keyboard, although the other window was in front
    // for a while.
    EXPECT_EQ(Application::keyWindow(), working->window());

    // From here the level outweighs the order of calls: showing the normal window again must not
    // cover the floating one.
    other->window()->setLevel(WindowLevel::Floating);
    working->showWindow();
    EXPECT_TRUE(comesToBeOnTop(other->window()));
}

TEST_F(WindowFocusTest, ModalWindowsStandAboveAFloatingOneWhileTheyAreOpen)
{
    const auto panel = coloredWindow(Qt::red);
    panel->window()->setLevel(WindowLevel::Floating);
    panel->window()->orderFront();
    ASSERT_TRUE(comesToBeOnTop(panel->window()));

    const auto modal = coloredWindow(Qt::blue);
    // The checks are set up beforehand because runModalForWindow blocks; closing the window at
    // their end is what lets it return.
    whileBlocked([&] {
        EXPECT_TRUE(comesToBeOnTop(modal->window()));
        // The panel may come forward on its own, for a new session for instance.
        panel->window()->orderFront();
        // The modal window is already on top, so checking at once could pass before the panel's
        // request has taken effect.
        QTest::qWait(300);
        EXPECT_TRUE(comesToBeOnTop(modal->window()));
        modal->close();
    });
    Application::runModalForWindow(modal->window());
    EXPECT_TRUE(comesToBeOnTop(panel->window()));
    EXPECT_EQ(panel->window()->level(), WindowLevel::Floating);

    // A box of its own, such as one for what the partner does, does not block, yet no less asks the whole application.
    sample::messageBoxFactory()
        ->newMessageBoxWithTitle(u"Install the driver?"_s, u"The partner asks."_s)
        ->showMessageBox();
    OLWindow* box = shownBox().window;
    EXPECT_TRUE(waitUntil([&] { return standsAbove(box, panel->window()); }));
    // Which it does not block: the window manager brings the panel forward when someone clicks it.
    const QPoint corner = box->frameGeometry().topRight() - QPoint(100, 80);
    const QString panelId = QString::number(panel->window()->winId());
    xdotool({u"windowmove"_s, u"--sync"_s, panelId, QString::number(corner.x()), QString::number(corner.y())});
    settle();
    xdotool({u"mousemove"_s, u"--sync"_s, QString::number(corner.x() + 40), QString::number(corner.y() + 60),
             u"click"_s, u"1"_s});
    EXPECT_TRUE(becomesKey(panel->window()));
    // Gives the window manager time to raise the clicked panel, so that the check sees the final
    // order.
    QTest::qWait(300);
    EXPECT_TRUE(standsAbove(box, panel->window()));
    shownBox().pressDefault();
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
    // Losing the keyboard shows that the minimising has taken effect; only then does showing the
    // window again test a restoration.
    ASSERT_TRUE(waitUntil([window] { return !window->isKeyWindow(); }));
    EXPECT_FALSE(controller->isWindowVisible());

    controller->showWindow();
    EXPECT_TRUE(becomesKey(window));
    EXPECT_TRUE(waitUntil([window] { return window->isOnScreen(); }));
    // One "appear" and no disappearance: minimising and restoring leave the view's appearance
    // alone.
    EXPECT_THAT(content->log, testing::ElementsAre("load", "appear"));
}

// After the host has torn its user interface down, nothing of ours comes forward: neither a window that was minimised,
// whoever asks, nor the application while another has the keyboard.
TEST_F(WindowFocusTest, OnceTheHostHasTornDownNothingComesForward)
{
    const auto minimised = coloredWindow(Qt::darkCyan);
    minimised->showWindow();
    ASSERT_TRUE(becomesKey(minimised->window()));
    minimised->window()->miniaturize();
    ASSERT_TRUE(waitUntil([&] { return !minimised->window()->isKeyWindow(); }));
    const auto onScreen = coloredWindow(Qt::darkMagenta);
    onScreen->showWindow();
    ASSERT_TRUE(becomesKey(onScreen->window()));

    Program other(u"xmessage"_s, {u"-title"_s, u"Elsewhere"_s, u"Another program"_s});
    // Search and activation are repeated together, since the window may not be up yet or may not
    // get the keyboard at the first try. Only the first identifier found is used.
    ASSERT_TRUE(waitUntil([] {
        const QString window = xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Elsewhere$"_s});
        return !window.isEmpty() && tryToActivate(window.section(u'\n', 0, 0));
    }));
    // The application has to be inactive beforehand, or the later check that it did not come
    // forward would prove nothing.
    ASSERT_TRUE(waitUntil([] { return !Application::isActive(); }));

    {
        // Going out of scope at once is the point: the end of this object stands for the host's
        // teardown.
        const Application::UserInterfaceUp up;
    }
    {
        const NothingShows nothing(*desktop, "after the host had torn its user interface down");
        minimised->showWindow();
        minimised->window()->deminiaturize();
        minimised->window()->orderFront();
        Application::activate();
        // Stays within the scope of `nothing`, so that a window that comes up late is still
        // noticed.
        QTest::qWait(500);
    }
    EXPECT_TRUE(minimised->window()->isMinimized());
    // Asks Qt's own window as well, in case the two records of the state disagree.
    EXPECT_EQ(minimised->window()->windowHandle()->visibility(), QWindow::Minimized);
    EXPECT_FALSE(Application::isActive());
    EXPECT_FALSE(onScreen->window()->isKeyWindow());
}

TEST_F(WindowFocusTest, SheetTakesTheKeyboardAndGivesItBack)
{
    const auto parent = probes::shownWindow();
    ASSERT_TRUE(becomesKey(parent->window()));

    const auto sheet = make<probes::Dialog>();
    parent->window()->olBeginSheet(sheet);
    ASSERT_TRUE(becomesKey(sheet->window()));
    EXPECT_EQ(QApplication::focusWidget(), sheet->ui->field);
    // The sheet has the keyboard, yet its parent remains the main window.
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
    // Once the popover is exposed, a focus change could still be on its way; settling first lets
    // it arrive and fail the check.
    settle();
    EXPECT_EQ(QApplication::focusWidget(), host->ui->field);
}

} // namespace
} // namespace ol
