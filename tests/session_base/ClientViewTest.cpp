/*
 * Shows a sample session's desktop in a client window and checks what passes each way: mouse,
 * wheel and keys go out to the view models, while changes of picture, cursor and resolution come
 * back as repaints and window sizes. The content controller is made in open() from the fixture's
 * dependencies, so a test has to put its own mouse or keyboard into them first. In the window that
 * open() makes, a view point (x, y) meets the remote point (2x, 2(y - 60)).
 */
#include "sample_host/session_base/SampleSession.h"
#include "session_base/client_window/OLClientWindow.h"
#include "tests/support/Printers.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <limits>

namespace ol::test {

namespace {

struct Mouse : OLRemoteScreenMouseViewModel {
    // Not mocked, so a strict mock fails only on unexpected buttons and wheel turns, not on each
    // move.
    void mouseMoved(QPoint) override {}
    MOCK_METHOD(void, scrollWheel, (QPoint, QPoint), (override));
    MOCK_METHOD(void, mouseDown, (Qt::MouseButton, QPoint), (override));
    MOCK_METHOD(void, mouseUp, (Qt::MouseButton, QPoint), (override));
};

struct Keyboard : OLRemoteScreenKeyboardViewModel {
    void keyDown(const OLKeyStroke& stroke) override { held.insert(stroke.key); }
    void keyUp(const OLKeyStroke& stroke) override { held.remove(stroke.key); }

    // Holds the keys that went down and have not come up; a repeated press of the same key counts
    // once.
    QSet<int> held;
};

// Adds up the regions of the paint events sent to the watched object. It filters nothing out, so
// the object still paints as usual.
struct PaintWatcher : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QRegion painted;
};

class ClientViewTest : public UiTest {
protected:
    /// Shows the 1280 x 720 desktop at half its size, with 60 pixels of canvas above and below.
    void open()
    {
        content = make<OLClientViewController>(dependencies);
        window->setClientWindowContentViewController(content);
        window->showWindow();
        // A width of 640 for 1280 gives a factor of 0.5. The picture is then 360 high, which
        // leaves (480 - 360) / 2 = 60 on either side.
        window->window()->resize(640, 480);
        settle();
        view = content->clientView();
    }

    QRegion repaintedBy(const std::function<void()>& change)
    {
        PaintWatcher watcher;
        // Never removed by hand, since Qt forgets a filter object when it is destroyed at the end
        // of this call.
        view->installEventFilter(&watcher);
        change();
        settle();
        return watcher.painted;
    }

    const std::shared_ptr<sample::SampleSession> session = make<sample::SampleSession>();
    OLClientViewController::Dependencies dependencies = session->clientViewDependencies();
    const std::shared_ptr<OLClientWindow> window = make<OLClientWindow>();
    std::shared_ptr<OLClientViewController> content;
    OLClientView* view = nullptr;
};

TEST_F(ClientViewTest, ForwardsTheMouseInRemoteCoordinates)
{
    const auto mouse = make<testing::StrictMock<Mouse>>();
    dependencies.mouseViewModel = mouse;
    open();
    ASSERT_EQ(view->pictureRect(), QRect(0, 60, 640, 360));

    // A height of 20 is on the canvas above the picture. The strict mock expects nothing yet, so a
    // forwarded click would fail the test.
    clickAt(view, {100, 20});

    // A drag that ends beside the picture still lets the button go.
    EXPECT_CALL(*mouse, mouseDown(Qt::RightButton, QPoint(200, 100)));
    // The release at 470 would come to (470 - 60) * 2 = 820, below the remote screen, so it is
    // held to the last line, 719.
    EXPECT_CALL(*mouse, mouseUp(Qt::RightButton, QPoint(200, 719)));
    QTest::mousePress(view, Qt::RightButton, {}, {100, 110});
    QTest::mouseRelease(view, Qt::RightButton, {}, {100, 470});

    // At original size the picture is wider than the window and starts at the view's corner, so
    // view and remote coordinates are the same.
    content->setScalingMode(OLScalingMode::Original);
    settle();
    EXPECT_EQ(view->pictureRect(), QRect(0, 0, 1280, 720));
    EXPECT_TRUE(content->scrollView()->horizontalScrollBar()->isVisible());
    EXPECT_CALL(*mouse, mouseDown(Qt::LeftButton, QPoint(100, 110)));
    EXPECT_CALL(*mouse, mouseUp(Qt::LeftButton, QPoint(100, 110)));
    clickAt(view, {100, 110});
}

TEST_F(ClientViewTest, AButtonWhoseReleaseWentElsewhereDoesNotStayDown)
{
    const auto mouse = make<testing::StrictMock<Mouse>>();
    dependencies.mouseViewModel = mouse;
    open();
    const auto send = [&](QEvent::Type type, Qt::MouseButton button) {
        // The button is also passed as the set of held buttons, so a move sent with NoButton tells
        // the view that nothing is pressed any more.
        QMouseEvent event(type, QPoint(100, 110), view->mapToGlobal(QPoint(100, 110)), button, button, {});
        QCoreApplication::sendEvent(view, &event);
    };

    EXPECT_CALL(*mouse, mouseDown(Qt::LeftButton, QPoint(200, 100)));
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    // No release is ever sent. The first move without a button has to make up for it, and the
    // second must not do so again, as one call is expected.
    EXPECT_CALL(*mouse, mouseUp(Qt::LeftButton, QPoint(200, 100)));
    send(QEvent::MouseMove, Qt::NoButton);
    send(QEvent::MouseMove, Qt::NoButton);
}

TEST_F(ClientViewTest, TheWheelTurnsOnTheRemoteScreenAndDoesNotAlsoScrollTheView)
{
    const auto mouse = make<testing::StrictMock<Mouse>>();
    dependencies.mouseViewModel = mouse;
    open();
    const QPoint notchDown(0, -120);
    const auto turnAt = [&](QPoint position) {
        QWheelEvent event(position, view->mapToGlobal(position), {}, notchDown, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &event);
        return event.isAccepted();
    };

    // On the canvas the event stays unaccepted and is left to the scroll view; over the picture it
    // is accepted, which stops it from going further.
    EXPECT_FALSE(turnAt({100, 20}));
    EXPECT_CALL(*mouse, scrollWheel(notchDown, QPoint(200, 100)));
    EXPECT_TRUE(turnAt({100, 110}));
}

TEST_F(ClientViewTest, TakesEveryKeyAndLetsGoOfThemWithTheFocus)
{
    const auto keyboard = make<Keyboard>();
    dependencies.keyboardViewModel = keyboard;
    open();
    ASSERT_TRUE(view->hasFocus());

    // Qt would otherwise use Tab to move the focus. No release follows, so both keys stay held.
    QTest::keyPress(view, Qt::Key_Tab);
    QTest::keyPress(view, Qt::Key_Escape);
    EXPECT_THAT(keyboard->held, testing::UnorderedElementsAre(Qt::Key_Tab, Qt::Key_Escape));

    auto* toolbar = new QToolButton;
    OLWindow::of(view)->setToolbar(toolbar);
    settle();
    // As the view keeps Tab to itself, this combination is what leads to the toolbar. The held
    // keys must be let go as the focus leaves, because their release would no longer reach the
    // view.
    QTest::keyPress(view, Qt::Key_Home, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(toolbar->hasFocus());
    EXPECT_THAT(keyboard->held, testing::IsEmpty());
}

TEST_F(ClientViewTest, RepaintsOnlyWhatChangedAndKeepsNoFrame)
{
    open();
    const auto& invalidate = dependencies.remoteScreenViewModel->imageBufferViewModel->invalidateRectCallback;
    const QRect scaled = repaintedBy([&] { invalidate({200, 100, 64, 64}); }).boundingRect();
    // At half size the rectangle becomes x = 100, y = 50 + 60 = 110 and 32 pixels square. The
    // repaint must cover that and may exceed it by at most 2 pixels on each side.
    EXPECT_TRUE(scaled.contains(QRect(100, 110, 32, 32)));
    EXPECT_TRUE(QRect(98, 108, 36, 36).contains(scaled));
    // This rectangle lies wholly outside the desktop, so nothing may be painted for it.
    EXPECT_TRUE(repaintedBy([&] { invalidate({5000, -900, 64, 64}); }).isEmpty());

    content->setScalingMode(OLScalingMode::Original);
    settle();
    EXPECT_EQ(repaintedBy([&] { invalidate({200, 100, 64, 64}); }).boundingRect(), QRect(200, 100, 64, 64));
    // An image is detached only while nobody shares its data, so this fails if the view holds on
    // to a frame after painting.
    EXPECT_TRUE(session->desktop()->image().isDetached());
}

TEST_F(ClientViewTest, AMovingRemoteCursorLeavesNoTrail)
{
    open();
    OLRemoteCursorViewModel& cursor = *dependencies.remoteCursorViewModel;
    const QImage plain = view->grab().toImage();
    cursor.position.set({100, 100});
    cursor.isShown.set(true);
    settle();
    EXPECT_NE(view->grab().toImage(), plain);

    const QRegion repainted = repaintedBy([&] { cursor.position.set({800, 600}); });
    // In the view the cursor goes from (50, 110) to (400, 360). A point just inside each place
    // must be repainted, but not (200, 200) between them, so one rectangle around both would be
    // too much.
    EXPECT_TRUE(repainted.contains(QPoint(52, 115)) && repainted.contains(QPoint(402, 365)));
    EXPECT_FALSE(repainted.contains(QPoint(200, 200)));
}

TEST_F(ClientViewTest, TheWindowTakesTheShapeOfTheScreenButKeepsTheUsersWidth)
{
    session->desktop()->resolution.set({800, 500});
    window->setClientWindowContentViewController(make<OLClientViewController>(dependencies));
    window->showWindow();
    EXPECT_EQ(window->window()->size(), QSize(800, 500));
    session->desktop()->resolution.set({900, 400});
    EXPECT_EQ(window->window()->size(), QSize(900, 400));

    // Until now the window took the screen's exact size. After this resize the width of 600 stays
    // and only the height follows: 600 * 600 / 1200 = 300.
    window->window()->resize(600, 500);
    session->desktop()->resolution.set({1200, 600});
    EXPECT_EQ(window->window()->size(), QSize(600, 300));
}

TEST_F(ClientViewTest, ASizeThatNoScreenCanHaveShowsTheCanvasAndTakesNoClick)
{
    // With no expectations set, the strict mock fails on any click that gets through.
    dependencies.mouseViewModel = make<testing::StrictMock<Mouse>>();
    open();
    using Limits = std::numeric_limits<double>;
    for (const OLScalingMode mode : {OLScalingMode::Original, OLScalingMode::Scaled}) {
        content->setScalingMode(mode);
        // Besides zero, negative and huge extents this covers values that are not finite. NaN
        // makes every ordering comparison false, so it slips past a check that only looks for too
        // small or too large.
        for (const double extent : {0.0, -5.0, 1e12, Limits::infinity(), Limits::quiet_NaN()}) {
            session->desktop()->size.set({extent, 720});
            clickAt(view, {100, 100});
            EXPECT_TRUE(view->pictureRect().isEmpty()) << extent;
            EXPECT_EQ(window->window()->size(), QSize(640, 480)) << extent;
        }
    }
}

TEST_F(ClientViewTest, TheSampleDesktopTakesTyping)
{
    open();
    // The session's own keyboard view model is in place here, so the keys go all the way to the
    // sample desktop. The "3. " in front of the text was not typed by the test.
    QTest::keyClicks(view, u"Back up"_s);
    EXPECT_TRUE(session->desktop()->picture().notes().endsWith(u"3. Back up"_s));
}

} // namespace

} // namespace ol::test
