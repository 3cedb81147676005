/*
 * Sends notifications to the desktop's server and matches its later answers and signals to them.
 * Showing one stores an entry under its key, asks the server what it can do, and then sends the
 * notification; a failed call at either step leads to the fallback. By the time an answer arrives
 * the entry may have been withdrawn or replaced, so the request number is checked first. A click
 * or a close takes the entry out.
 */
#include "core_ui/desktop/system/NotificationServer.h"

#include "core_ui/desktop/DesktopTexts.h"
#include "core_ui/windows/Application.h"
#include "foundation/Strings.h"

#include <QGuiApplication>

namespace ol {

namespace {

constexpr auto serviceName = "org.freedesktop.Notifications"_L1;
/// The action that a click on the body invokes.
constexpr auto defaultAction = "default"_L1;
constexpr uint dismissedByUser = 2;
constexpr int serversOwnTimeout = -1;

} // namespace

NotificationServer::NotificationServer(std::function<void(const DesktopNotification&)> fallback)
    : m_service{serviceName, u"/org/freedesktop/Notifications"_s, serviceName}
    , m_fallback(std::move(fallback))
{
    m_service.subscribe(u"ActionInvoked"_s, this, SLOT(actionInvoked(uint, QString)));
    m_service.subscribe(u"NotificationClosed"_s, this, SLOT(notificationClosed(uint, uint)));
}

void NotificationServer::show(const DesktopNotification& notification)
{
    const QString key = notification.key;
    const quint64 request = ++m_lastRequest;
    // The id of an earlier notification with this key is kept, so that the server replaces that
    // one instead of showing a second. The new number makes answers to the earlier request stale.
    m_entries.insert(key, {notification, m_entries.value(key).serverId, request});

    // Asked each time, since a server may come, go or be exchanged while we run.
    m_service.call(u"GetCapabilities"_s, {}, this, [this, key, request](const BusReply& reply) {
        const Entry* entry = entryWaitingFor(key, request);
        if (entry && !Application::runsUserInterface())
            m_entries.remove(key); // The host tore the user interface down while the bus was answering.
        else if (entry && reply)
            notify(*entry, reply->value(0).toStringList().contains("body-markup"_L1));
        else if (entry)
            fallBack(key);
    });
}

void NotificationServer::withdraw(const QString& key)
{
    // An unknown key, or one that has no id yet, gives 0, which closes nothing. An answer that is
    // still under way then finds no entry.
    close(m_entries.take(key).serverId);
}

NotificationServer::Entry* NotificationServer::entryWaitingFor(const QString& key, quint64 request)
{
    const auto entry = m_entries.find(key);
    // Points into the table, so it holds only until the table next changes.
    return entry != m_entries.end() && entry->request == request ? &*entry : nullptr;
}

void NotificationServer::notify(const Entry& entry, bool readsMarkup)
{
    const DesktopNotification& notification = entry.notification;
    QVariantMap hints;
    if (notification.imageUrl.isLocalFile())
        hints.insert(u"image-path"_s, notification.imageUrl.toString(QUrl::FullyEncoded));
    if (const QString desktopFile = QGuiApplication::desktopFileName(); !desktopFile.isEmpty())
        hints.insert(u"desktop-entry"_s, desktopFile);

    const QString applicationIconName;
    // Text such as "R&D" needs escaping for a server that reads markup; another would show the
    // escape itself.
    const QString body = readsMarkup ? notification.text.toHtmlEscaped() : notification.text;
    const QStringList actions{defaultAction, L10nGlobal::IDS_NOTIFICATION_OPEN};
    // The order and the types form the call's signature on the bus: the id has to stay unsigned
    // and the timeout signed.
    const QVariantList arguments{QGuiApplication::applicationDisplayName(),
                                 entry.serverId,
                                 applicationIconName,
                                 notification.title,
                                 body,
                                 actions,
                                 hints,
                                 serversOwnTimeout};

    m_service.call(u"Notify"_s, arguments, this,
                   [this, key = notification.key, request = entry.request](const BusReply& reply) {
                       const uint serverId = reply ? reply->value(0).toUInt() : 0;
                       // Suppose id 7 arrives for a request that no longer counts. If the key was
                       // withdrawn, or its newer entry still has id 0, then 7 is closed. If the
                       // newer entry already carries 7, it is going to replace that notification,
                       // which stays open.
                       if (Entry* waiting = entryWaitingFor(key, request); waiting && reply)
                           waiting->serverId = serverId;
                       else if (waiting)
                           fallBack(key);
                       else if (m_entries.value(key).serverId != serverId)
                           close(serverId); // Withdrawn or replaced before we knew what to call it.
                   });
}

void NotificationServer::fallBack(const QString& key)
{
    const DesktopNotification notification = m_entries.take(key).notification;
    if (Application::runsUserInterface())
        m_fallback(notification);
}

void NotificationServer::close(uint serverId)
{
    if (serverId != 0)
        m_service.call(u"CloseNotification"_s, {serverId}, this);
}

/// The server tells every application about every notification: another's gives an empty one.
DesktopNotification NotificationServer::take(uint serverId)
{
    const auto entry = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                    [&](const Entry& candidate) { return candidate.serverId == serverId; });
    // The key is copied, since taking the entry destroys the one stored with it.
    return entry == m_entries.cend() ? DesktopNotification() : m_entries.take(QString(entry.key())).notification;
}

void NotificationServer::actionInvoked(uint serverId, const QString& action)
{
    // With the entry taken, a close signal that follows the click finds nothing, and the
    // notification is not dismissed as well.
    if (action == defaultAction)
        take(serverId).clicked();
}

void NotificationServer::notificationClosed(uint serverId, uint reason)
{
    // Taken whatever the reason, so that closed notifications do not pile up in the table.
    const DesktopNotification notification = take(serverId);
    if (reason == dismissedByUser)
        notification.dismissed();
}

} // namespace ol
