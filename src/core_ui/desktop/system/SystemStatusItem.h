#pragma once

#include "core_ui/desktop/StatusItem.h"

#include <QSystemTrayIcon>
#include <QTimer>

class QDBusServiceWatcher;

namespace ol {

class StatusItemWindow;

/// A tray icon, or a `StatusItemWindow` for as long as there is no tray.
class SystemStatusItem : public StatusItem {
public:
    SystemStatusItem();
    ~SystemStatusItem() override;

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setMenu(QMenu* menu) override;
    bool isShown() const override;

private:
    void followTray();

    // Both are deleted late: the item is often dropped from inside its own menu.
    QSystemTrayIcon* const m_trayIcon;
    StatusItemWindow* const m_window;
    QTimer m_trayCheck;
    QDBusServiceWatcher* const m_trayWatcher;
};

} // namespace ol
