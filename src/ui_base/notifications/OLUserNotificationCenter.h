#pragma once

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "ui_base/notifications/OLUserNotification.h"

#include <QList>

#include <memory>

namespace ol {

class OLUserNotificationCenter;

/// Hears about the notifications that were delivered with it.
class OLUserNotificationDelegate {
public:
    virtual ~OLUserNotificationDelegate() = default;

    /// Asked only while the application is active. One that is not presented is still delivered.
    virtual bool shouldPresent(OLUserNotificationCenter&, const OLUserNotification&) { return true; }
    virtual void didActivate(OLUserNotificationCenter&, OLUserNotificationActionIdentifiers, const OLUserNotification&)
    {
    }
};

/// Shows system notifications through the desktop, and keeps the list of those delivered.
/// A host makes one, with `make<OLUserNotificationCenter>()`, and hands it to everyone.
class OLUserNotificationCenter : public Object {
public:
    /// The list keeps this many; the oldest make room.
    static constexpr qsizetype maximumDelivered = 100;

    void deliver(OLUserNotification notification, std::weak_ptr<OLUserNotificationDelegate> delegate = {});
    /// Calls `completion` at once, oldest first. A notification stays in the list, also after a click,
    /// until it is removed, replaced or dismissed.
    void getDeliveredNotificationsWithCompletionHandler(
        const Callback<void(const QList<OLUserNotification>&)>& completion) const;
    /// Takes one that came from this center, or any that has the same identifier.
    void removeDeliveredNotification(const OLUserNotification& notification);

private:
    void activate(const OLUserNotification& notification, OLUserNotificationActionIdentifiers action,
                  const std::weak_ptr<OLUserNotificationDelegate>& delegate);
    void forget(const OLUserNotification& notification);

    QList<OLUserNotification> m_delivered;
};

} // namespace ol
