/*
 * Checks where notification windows stand, whose picture they show, when they time out and what a
 * click does. Each test shows a sample notification through show() and may then swap the view
 * model in the open window. Time moves only by desktop->advance(), and the fixture counts how
 * often a window reports its closing.
 */
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/legacy_notification/OLLegacyNotificationWindowController.h"
#include "foundation/CommonTexts.h"
#include "sample_host/dialogs/legacy_notification/SampleNotificationViewModel.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "tests/support/UiTest.h"

#include <QLabel>
#include <QScreen>

namespace ol::test {

namespace {

using namespace std::chrono_literals;

class LegacyNotificationTest : public UiTest {
protected:
    // The tests use account 0 for a person without a picture.
    static std::shared_ptr<sample::SampleNotificationViewModel> personal(quint64 accountId)
    {
        auto notification = make<sample::SampleNotificationViewModel>(OLLegacyUserNotificationIconType::AccountPicture);
        notification->accountId = accountId;
        return notification;
    }

    std::shared_ptr<OLLegacyNotificationWindowController>
    show(const std::shared_ptr<OLLegacyUserNotificationViewModel>& notification, const QRect& previousFrame = {})
    {
        auto controller = stage.make<OLLegacyNotificationWindowController>(
            notification, make<sample::SampleAccountPictureLoaderFactory>(), previousFrame);
        // Set before the window shows, so that no closing is missed. It writes to the fixture,
        // which has to outlive the controller.
        controller->callback = [this](const auto&) { ++closes; };
        controller->showWindow();
        return controller;
    }

    int closes = 0;
};

TEST_F(LegacyNotificationTest, StacksDownFromTheTopRightAndTakesNoFocus)
{
    const OLWindow* first = show(personal(1))->window();
    const QRect frame = first->frameGeometry();
    // The window keeps 15 pixels from the right and 10 from the top of the available area.
    EXPECT_EQ(frame.topRight(), first->screen()->availableGeometry().topRight() + QPoint(-15, 10));
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // The next one stands 10 pixels below the frame it is given: a first window at y 10 that is 80
    // high puts the second at y 100.
    EXPECT_EQ(show(personal(2), frame)->window()->pos(), frame.topLeft() + QPoint(0, frame.height() + 10));
}

TEST_F(LegacyNotificationTest, AReplacementNeverShowsThePreviousPerson)
{
    const auto first = personal(1);
    const auto controller = show(first);
    // Searches anew on each call, because the picture view comes and goes with the model.
    const auto picture = [&] { return tryFind<OLAccountImageView>(controller->window()); };

    controller->setViewModel(personal(0));
    // The picture of the replaced person arrives late, and the window must no longer listen to
    // that model.
    first->loadInitialAccountPicture();
    settle();
    EXPECT_EQ(picture(), nullptr);

    controller->setViewModel(personal(2));
    settle();
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(picture()->account().image, sample::accountPicture(2, 64));

    controller->setViewModel(personal(0));
    // No settle() here: the old picture must be gone as soon as the model is set.
    EXPECT_EQ(picture(), nullptr);
}

TEST_F(LegacyNotificationTest, AReplacementGetsItsWholeTime)
{
    const auto controller = show(personal(1));
    desktop->advance(9s);
    const auto second = personal(2);
    controller->setViewModel(second);
    // The clock stands at 18 s in all but at only 9 s for the second notification, whose count
    // began when it was set.
    desktop->advance(9s);
    // Zero means no limit, so even an hour closes nothing.
    second->notificationTimeout.set(0s);
    desktop->advance(1h);
    EXPECT_EQ(closes, 0);

    second->notificationTimeout.set(2s);
    desktop->advance(2s);
    EXPECT_EQ(closes, 1);
    // Running out of time does not count as a dismissal by the user.
    EXPECT_FALSE(second->wasDismissed);
}

TEST_F(LegacyNotificationTest, AClickActsExceptBesideTheCloseButton)
{
    int actions = 0;
    const auto notification = personal(1);
    notification->action = [&] { ++actions; };
    // With this off, the close button dismisses the notification but does not report a closing;
    // the model is left to decide.
    notification->shouldCloseImmediately.set(false);
    OLWindow* window = show(notification)->window();

    click(find<QLabel>(window, u"Tomas Lind"_s));
    // A near miss of the close button must not trigger the action, so the count stays at the one
    // click on the name.
    clickAt(window, {290, 80});
    click(window, L10nGlobal::IDS_CLOSE);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(notification->wasDismissed);
    EXPECT_EQ(closes, 0);

    notification->shouldCloseImmediately.set(true);
    click(window, L10nGlobal::IDS_CLOSE);
    EXPECT_EQ(closes, 1);
}

} // namespace

} // namespace ol::test
