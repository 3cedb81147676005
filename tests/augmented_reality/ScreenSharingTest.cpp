/*
 * Checks the window that frames a shared screen region, first its arithmetic alone and then a real
 * window. The fixture starts sharing through the controller's button and finds the frame through
 * its stop button; the tests then drag the frame and change the remote screen through an
 * observable property. The helper that reads the shared region also compares it with the window's
 * hole, so each reading is a check as well. share() has to run before the other helpers, because
 * it stores the frame they use.
 */
#include "augmented_reality/screen_sharing/OLARScreenShareWindow.h"
#include "augmented_reality/screen_sharing/OLARScreenSharingWindowCalculations.h"
#include "core_ui/windows/Application.h"
#include "tests/augmented_reality/AugmentedRealityTest.h"

#include <QPushButton>
#include <QScreen>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using Calculations = OLARScreenSharingWindowCalculations;

TEST(SharedRegion, TakesTheShapeOfTheCustomersScreen)
{
    // The screen is 2000 x 1000 and the wished short side 400. A second number of 0 counts like
    // 100, while 200 halves the maximum: 500 x 1000 becomes 250 x 500, which caps the starting
    // size too. The centre gives way to keep the window on screen, so 400 x 800 asked for at
    // (1990, 10) ends up at (1800, 400). In the last row the screen's width limits 8000 x 1000 to
    // 2000 x 250.
    const struct {
        OLARRemoteScreenProperties remote;
        QPointF from;
        Calculations::WindowProperties expected;
    } cases[] = {
        {{{1000, 500}, 100}, {900, 500}, {{800, 400}, {322, 161}, {1000, 500}, {900, 500}}},
        {{{500, 1000}, 0}, {900, 500}, {{400, 800}, {161, 322}, {500, 1000}, {900, 500}}},
        {{{500, 1000}, 200}, {900, 500}, {{250, 500}, {161, 322}, {250, 500}, {900, 500}}},
        {{{500, 1000}, 100}, {1990, 10}, {{400, 800}, {161, 322}, {500, 1000}, {1800, 400}}},
        {{{8000, 1000}, 100}, {0, 990}, {{2000, 250}, {1288, 161}, {2000, 250}, {1000, 875}}},
    };
    for (const auto& [remote, from, expected] : cases) {
        Calculations calculations{.currentCenter = from, .screenRect = {0, 0, 2000, 1000}, .windowShortSide = 400};
        calculations.update(remote);
        const auto& actual = calculations.windowProperties;
        EXPECT_EQ(std::tie(actual.size, actual.minSize, actual.maxSize, actual.center),
                  std::tie(expected.size, expected.minSize, expected.maxSize, expected.center));
    }
    EXPECT_EQ(Calculations().fittingSize({1000, 500}, 400), QSizeF(0, 0));
}

class SharingFrame : public AugmentedRealityTest {
protected:
    void share()
    {
        open();
        press(u"ScreenShare"_s);
        frame = static_cast<OLARScreenShareWindow*>(find<QPushButton>(nullptr, IDS_AR_SCREENSHARE_STOP)->window());
    }

    /// What the host shares, which has to be exactly the hole.
    QRect shared() const
    {
        // The mask leaves out the hole in window coordinates; adding the window's position turns
        // it into screen coordinates.
        const QRegion hole = QRegion(frame->rect()) - frame->mask();
        EXPECT_EQ(hole.translated(frame->pos()), QRegion(sharing.sharedRegion()));
        return sharing.sharedRegion();
    }

    void dragGrip(QPoint distance)
    {
        const QPoint grip = frame->rect().bottomRight() - QPoint(8, 8);
        drag(frame, grip, grip + distance);
    }

    sample::SampleScreenSharing& sharing = *host->screenSharing;
    OLARScreenShareWindow* frame = nullptr;
};

TEST_F(SharingFrame, SharesItsHoleWhereverItIsMovedOrResized)
{
    sharing.remoteScreenProperties.set({{600, 1200}, 200});
    share();
    const QRect start = shared();
    EXPECT_EQ(start.height(), 2 * start.width());

    drag(frame, {15, 15}, {-85, -85});
    EXPECT_EQ(shared(), start.translated(-100, -100));
    drag(frame, {15, 15}, {5000, -5000});
    EXPECT_EQ(frame->geometry().topRight(), frame->screen()->geometry().topRight());

    // The frame sits at the right edge after the last drag, so it moves 615 pixels left to have
    // room to grow.
    drag(frame, {15, 15}, {-600, 15});
    const QPoint corner = shared().topLeft();
    dragGrip({-500, -500});
    EXPECT_EQ(shared(), QRect(corner, QSize(161, 322)));
    EXPECT_EQ(sharing.resizesToMaximum, 0);
    dragGrip({900, 900});
    // 600 x 1200 at 200 allows 300 x 600, so the larger drag stops there and counts as one resize
    // to the maximum.
    EXPECT_EQ(shared(), QRect(corner, QSize(300, 600)));
    EXPECT_EQ(sharing.resizesToMaximum, 1);

    click(frame, IDS_AR_SCREENSHARE_STOP);
    EXPECT_FALSE(frame->isVisible());
    press(u"ScreenShare"_s);
    EXPECT_EQ(shared(), QRect(corner, QSize(300, 600)));
    frame->performClose();
    settle();
    EXPECT_EQ(sharing.screenSharingState(), OLARScreenSharingState::NotSharing);
}

TEST_F(SharingFrame, KeepsTheChosenRegionWhenTheCustomersScreenRepeatsItselfOrTurnsBack)
{
    const OLARRemoteScreenProperties upright{{600, 1200}, 100};
    sharing.remoteScreenProperties.set(upright);
    share();
    dragGrip({-500, -500});
    const QRect chosen = shared();

    sharing.remoteScreenProperties.set(upright);
    EXPECT_EQ(shared(), chosen);
    // Several turns in a row would reveal rounding errors that add up.
    for (int turn = 0; turn < 3; ++turn) {
        sharing.remoteScreenProperties.set({upright.size.transposed(), 100});
        EXPECT_EQ(shared().size(), chosen.size().transposed());
        sharing.remoteScreenProperties.set(upright);
        EXPECT_EQ(shared(), chosen);
    }
}

TEST_F(SharingFrame, StandsUpToOddRemoteScreens)
{
    share();
    const QRect before = shared();
    // The last size has positive, finite sides, but its ratio overflows a double.
    for (const QSizeF size : {QSizeF(0, 500), {500, 0}, {-5, 500}, {qQNaN(), 500}, {500, qInf()}, {1e308, 1e-10}}) {
        sharing.remoteScreenProperties.set({size});
        EXPECT_EQ(shared(), before);
    }

    sharing.remoteScreenProperties.set({{100, 50}});
    // The smallest region wins over a remote screen that is smaller still.
    EXPECT_EQ(shared().size(), QSize(322, 161));
    sharing.remoteScreenProperties.set({{1, 1e9}});
    EXPECT_TRUE(frame->screen()->geometry().contains(frame->geometry()));
}

TEST_F(SharingFrame, AppearsOnlyForAStartThatSucceedsInTime)
{
    sharing.failure = OLARScreenSharingError::MoreThanOneSession;
    open();
    press(u"ScreenShare"_s);
    EXPECT_EQ(shownBox().message, IDS_VANTOR_SCREEN_SHARING_MULTIPLE_SESSIONS_NOT_SUPPORTED());
    shownBox().pressDefault();
    EXPECT_FALSE(shows(nullptr, IDS_AR_SCREENSHARE_STOP));

    sharing.failure.reset();
    findButton(window, IDS_AR_SCREENSHARE_START)->click();
    // Closing comes straight after the click, so a start that finishes later must not bring up the
    // frame.
    controller->close();
    settle();
    EXPECT_FALSE(Application::hasVisibleWindows());
}

} // namespace
} // namespace ol::test
