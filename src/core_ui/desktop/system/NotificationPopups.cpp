/*
 * Keeps a list of popup windows and lays them out downwards from the top right of the primary
 * screen. Showing a key again refills its window in place instead of adding one. A popup that ends
 * goes through the same removal as a withdrawn one, which closes the gap it leaves.
 */
#include "core_ui/desktop/system/NotificationPopups.h"

#include "core_ui/desktop/system/NotificationPopup.h"

#include <QGuiApplication>
#include <QScreen>

namespace ol {

NotificationPopups::~NotificationPopups()
{
    qDeleteAll(m_popups);
}

void NotificationPopups::show(const DesktopNotification& notification)
{
    NotificationPopup* popup = find(notification.key);
    if (!popup) {
        if (m_popups.size() == maximumShown)
            remove(m_popups.last());
        popup = new NotificationPopup(weakCallback(this, &NotificationPopups::remove));
        m_popups.prepend(popup);
    }
    popup->setNotification(notification);
    arrange();
    popup->show();
}

void NotificationPopups::withdraw(const QString& key)
{
    remove(find(key));
}

NotificationPopup* NotificationPopups::find(const QString& key) const
{
    for (NotificationPopup* popup : m_popups) {
        if (popup->key() == key)
            return popup;
    }
    return nullptr;
}

void NotificationPopups::remove(NotificationPopup* popup)
{
    // Null, from an unknown key, and a popup that was already removed both end here.
    if (!m_popups.removeOne(popup))
        return;
    popup->hide();
    // Deleted late, because the popup may be calling from its own handler and still has a reaction
    // to run.
    popup->deleteLater();
    arrange();
}

void NotificationPopups::arrange()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    int top = screen.top() + Gap::Large;
    for (NotificationPopup* popup : std::as_const(m_popups)) {
        popup->move(screen.left() + screen.width() - Gap::Large - popup->width(), top);
        top += popup->height() + Gap::Small;
    }
}

} // namespace ol
