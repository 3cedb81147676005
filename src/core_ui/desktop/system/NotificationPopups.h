#pragma once

#include "core_ui/desktop/Desktop.h"

#include <QObject>

namespace ol {

class NotificationPopup;

/// Our own notifications, for a desktop without a notification server: a stack in the top right
/// corner of the screen, the newest first.
class NotificationPopups : public QObject {
public:
    /// Beyond these the oldest makes room.
    static constexpr qsizetype maximumShown = 4;

    ~NotificationPopups() override;

    void show(const DesktopNotification& notification);
    void withdraw(const QString& key);
    bool isShowing(const QString& key) const { return find(key) != nullptr; }

private:
    NotificationPopup* find(const QString& key) const;
    void remove(NotificationPopup* popup);
    void arrange();

    QList<NotificationPopup*> m_popups;
};

} // namespace ol
