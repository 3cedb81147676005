#pragma once

#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/system/SessionBus.h"

#include <QHash>
#include <QObject>

namespace ol {

/// Shows notifications through `org.freedesktop.Notifications`.
class NotificationServer : public QObject {
    Q_OBJECT

public:
    /// `fallback` gets each notification that no server took. The bus answers on a later turn: a notification that it
    /// answers for once the host has torn the user interface down goes to neither.
    explicit NotificationServer(std::function<void(const DesktopNotification&)> fallback);

    void show(const DesktopNotification& notification);
    void withdraw(const QString& key);

private Q_SLOTS:
    void actionInvoked(uint serverId, const QString& action);
    void notificationClosed(uint serverId, uint reason);

private:
    struct Entry {
        DesktopNotification notification;
        uint serverId = 0;   ///< 0 until the server has answered.
        quint64 request = 0; ///< Answers to any other request are out of date.
    };

    Entry* entryWaitingFor(const QString& key, quint64 request);
    void notify(const Entry& entry, bool readsMarkup);
    /// Hands the notification to the fallback, unless the user interface has been torn down since it was asked for.
    void fallBack(const QString& key);
    void close(uint serverId);
    DesktopNotification take(uint serverId);

    const BusService m_service;
    std::function<void(const DesktopNotification&)> m_fallback;
    QHash<QString, Entry> m_entries;
    quint64 m_lastRequest = 0;
};

} // namespace ol
