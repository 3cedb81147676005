/*
 * Delivers notifications through the center and compares its own list of delivered ones with what
 * reaches the fake desktop. The two can differ: a notification kept off the screen is still in the
 * center's list. The listener records clicks and decides whether a notification is shown.
 */
#include "ui_base/notifications/OLUserNotificationCenter.h"

#include "tests/support/UiTest.h"

#include <QTest>

namespace ol::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Action = OLUserNotificationActionIdentifiers;

struct Listener : OLUserNotificationDelegate {
    bool shouldPresent(OLUserNotificationCenter&, const OLUserNotification&) override { return presents; }
    void didActivate(OLUserNotificationCenter&, Action action, const OLUserNotification& notification) override
    {
        if (action == Action::contentsClicked)
            clicked.append(notification.title);
    }

    bool presents = true;
    QStringList clicked;
};

class UserNotificationCenterTest : public UiTest {
protected:
    // Works only because the center calls the handler before the method returns; a later call
    // would find titles already gone.
    QStringList delivered() const
    {
        QStringList titles;
        center->getDeliveredNotificationsWithCompletionHandler([&](const QList<OLUserNotification>& notifications) {
            for (const OLUserNotification& notification : notifications)
                titles.append(notification.title);
        });
        return titles;
    }

    std::shared_ptr<OLUserNotificationCenter> center = make<OLUserNotificationCenter>();
    std::shared_ptr<Listener> listener = make<Listener>();
};

TEST_F(UserNotificationCenterTest, TheSameIdentifierReplacesAndNoIdentifierNeverDoes)
{
    center->deliver({.title = u"printing"_s, .identifier = u"7"_s});
    center->deliver({.title = u"twin"_s});
    center->deliver({.title = u"twin"_s});
    // Takes the place of printing, which has the same identifier, but goes to the end of the list.
    // Four deliveries leave three.
    center->deliver({.title = u"printed"_s, .identifier = u"7"_s});
    EXPECT_THAT(delivered(), ElementsAre(u"twin"_s, u"twin"_s, u"printed"_s));
    EXPECT_EQ(desktop->notifications.size(), 3);

    // In the order above, 0 is a twin and 2 is the printed one. Removing one twin must leave the
    // other, although nothing but the object tells them apart.
    center->getDeliveredNotificationsWithCompletionHandler([&](const QList<OLUserNotification>& notifications) {
        center->removeDeliveredNotification(notifications[0]);
        center->removeDeliveredNotification(notifications[2]);
    });
    EXPECT_THAT(delivered(), ElementsAre(u"twin"_s));
    EXPECT_EQ(desktop->notifications.size(), 1);
}

TEST_F(UserNotificationCenterTest, AClickReachesTheDelegateOnlyWhileItLives)
{
    for (const QString& title : {u"clicked"_s, u"dismissed"_s, u"late"_s})
        center->deliver({.title = title}, listener);
    desktop->clickNotification();
    desktop->dismissNotification();
    EXPECT_THAT(listener->clicked, ElementsAre(u"clicked"_s));

    // Releases the fixture's listener, so the next click finds no delegate. The final list shows
    // that a dismissed notification leaves the center while a clicked one stays.
    listener.reset();
    desktop->clickNotification();
    EXPECT_THAT(delivered(), ElementsAre(u"clicked"_s, u"late"_s));
}

TEST_F(UserNotificationCenterTest, TheDelegateCanKeepOneOffTheScreenWhileTheApplicationIsActive)
{
    // An active window makes the application active, the state in which the delegate is asked to
    // keep a notification off the screen.
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    listener->presents = false;
    center->deliver({.title = u"quiet"_s}, listener);
    EXPECT_THAT(desktop->notifications, IsEmpty());
    EXPECT_THAT(delivered(), ElementsAre(u"quiet"_s));
}

TEST_F(UserNotificationCenterTest, TheOldestMakeRoom)
{
    // The loop includes the maximum itself, so it delivers one too many: 0 has to go and 1 becomes
    // the oldest.
    for (int i = 0; i <= OLUserNotificationCenter::maximumDelivered; ++i)
        center->deliver({.title = QString::number(i)});
    EXPECT_EQ(delivered().constFirst(), u"1"_s);
    EXPECT_EQ(desktop->notifications.size(), OLUserNotificationCenter::maximumDelivered);
}

} // namespace
} // namespace ol::test
