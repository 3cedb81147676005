/*
 * Checks that a feedback window exists only if the host offers feedback, and that the page inside
 * it rules the window. The page calls the host with open, send and close, and the window takes its
 * size, shrinks and goes accordingly, each time after settle().
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/feedback/OLFeedbackWindowControllerFactoryImpl.h"
#include "foundation/OLGoldenRect.h"
#include "sample_host/dialogs/feedback/SampleFeedback.h"
#include "tests/support/UiTest.h"

#include <QScreen>

namespace ol::test {

namespace {

using namespace testing;
using FeedbackTest = UiTest;

TEST_F(FeedbackTest, AHostWithoutFeedbackGetsNoWindow)
{
    OLFeedbackWindowControllerFactoryImpl factory({}, make<sample::SampleGrabbing>());
    EXPECT_EQ(factory.newFeedbackWindowControllerWithFeedbackType(OLFeedbackType::MainMenu), nullptr);
}

TEST_F(FeedbackTest, ThePageSizesAndClosesItsWindow)
{
    const auto grabbing = make<sample::SampleGrabbing>();
    // The returned pointer is dropped at the end of this statement, so the controller must hold
    // itself even before it is shown; otherwise lock() below would give null.
    const std::weak_ptr controller =
        sample::feedbackWindowControllerFactory(grabbing)->newFeedbackWindowControllerWithFeedbackType(
            OLFeedbackType::MainMenu);
    controller.lock()->showWindow();
    OLWindow* window = controller.lock()->window();
    settle();
    EXPECT_THAT(grabbing->excludedWindowNumbers, ElementsAre(window->windowNumber()));

    StandInWebView* page = StandInWebView::in(window);
    page->callHost(u"open"_s);
    settle();
    const QRect form = window->geometry();
    EXPECT_EQ(form, OLGoldenRectWithSizeInRect({460, 340}, window->screen()->availableGeometry()));

    page->callHost(u"send"_s);
    settle();
    // The lower left corner stays put while the height falls from 340 to 170, so the top edge
    // moves down by 170.
    EXPECT_EQ(window->geometry().bottomLeft(), form.bottomLeft());
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(460, 170));
    EXPECT_EQ(window->maximumSize(), QSize(460, 170));

    page->callHost(u"close"_s);
    settle();
    // The window number must be taken out again when the window goes.
    EXPECT_THAT(grabbing->excludedWindowNumbers, IsEmpty());
    EXPECT_TRUE(controller.expired());
}

} // namespace

} // namespace ol::test
