/*
 * Delivers notifications to the desktop while keeping a bounded list of them, oldest first. One
 * key, derived from the identifier or else the delivery number, ties a list entry to what the
 * desktop shows, so replacing, withdrawing and forgetting all agree. User actions come back
 * through `activate`, which updates the list before it tells the delegate.
 */
#include "ui_base/notifications/OLUserNotificationCenter.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Strings.h"

#include <QApplication>

namespace ol {

namespace {

/// Equal for notifications that replace one another.
QString keyOf(const OLUserNotification& notification)
{
    // The prefixes keep an identifier "5" apart from delivery number 5.
    return notification.identifier ? u"identifier:"_s + *notification.identifier
                                   : u"delivery:"_s + QString::number(notification.deliveryNumber);
}

} // namespace

void OLUserNotificationCenter::deliver(OLUserNotification notification,
                                       std::weak_ptr<OLUserNotificationDelegate> delegate)
{
    // Static, so the numbers are unique across all centers. The first delivery gets 1, which
    // leaves 0 for a notification not yet delivered.
    static quint64 lastDeliveryNumber = 0;
    notification.deliveryNumber = ++lastDeliveryNumber;

    // The replaced entry goes first, so it does not count towards the limit. With 100 kept,
    // delivering a known identifier again evicts nothing and moves it to the end.
    forget(notification);
    if (m_delivered.size() == maximumDelivered)
        removeDeliveredNotification(m_delivered.takeFirst());
    // Listed before the delegate is asked, so a notification it declines to present still counts
    // as delivered.
    m_delivered.append(notification);

    const auto listener = delegate.lock();
    if (listener && QApplication::activeWindow() && !listener->shouldPresent(*this, notification)) {
        // An earlier notification with the same key may still be showing; it has been replaced, so
        // it must go too.
        Desktop::current().withdrawNotification(keyOf(notification));
        return;
    }

    // The callbacks run later, so they hold copies of the notification and only a weak reference
    // to the delegate. A missing delegate does not stop the list from being updated.
    const auto on = [&](OLUserNotificationActionIdentifiers action) {
        return weakCallback(this, [this, notification, action, delegate] { activate(notification, action, delegate); });
    };
    Desktop::current().showNotification({
        .key = keyOf(notification),
        .title = notification.title,
        .text = notification.informativeText,
        .imageUrl = notification.contentImageURL.value_or(QUrl()),
        .clicked = on(OLUserNotificationActionIdentifiers::contentsClicked),
        .dismissed = on(OLUserNotificationActionIdentifiers::dismissed),
    });
}

void OLUserNotificationCenter::getDeliveredNotificationsWithCompletionHandler(
    const Callback<void(const QList<OLUserNotification>&)>& completion) const
{
    // A copy, since the completion usually removes and delivers.
    completion(QList(m_delivered));
}

void OLUserNotificationCenter::removeDeliveredNotification(const OLUserNotification& notification)
{
    Desktop::current().withdrawNotification(keyOf(notification));
    forget(notification);
}

void OLUserNotificationCenter::activate(const OLUserNotification& notification,
                                        OLUserNotificationActionIdentifiers action,
                                        const std::weak_ptr<OLUserNotificationDelegate>& delegate)
{
    if (action == OLUserNotificationActionIdentifiers::dismissed)
        forget(notification);
    if (const auto listener = delegate.lock())
        listener->didActivate(*this, action, notification);
}

void OLUserNotificationCenter::forget(const OLUserNotification& notification)
{
    // The key is computed before anything is removed, so the argument may itself be an element of
    // the list.
    m_delivered.removeIf(
        [key = keyOf(notification)](const OLUserNotification& delivered) { return keyOf(delivered) == key; });
}

} // namespace ol
