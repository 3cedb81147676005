#include "core_ui/desktop/system/SystemStatusItem.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/system/StatusItemWindow.h"

#include <QGuiApplication>
#include <QMenu>

namespace ol {

namespace {

/// A tray may start after us at login, or go away, and Qt announces neither.
constexpr std::chrono::seconds trayCheckInterval{5};

} // namespace

SystemStatusItem::SystemStatusItem()
    : m_trayIcon(new QSystemTrayIcon)
    , m_window(new StatusItemWindow)
{
    SystemStatusItem::setIcon(Desktop::current().applicationIcon());
    SystemStatusItem::setToolTip(QGuiApplication::applicationDisplayName());

    // The menu is all that the item offers, so a plain click opens it too.
    QObject::connect(m_trayIcon, &QSystemTrayIcon::activated, &m_trayCheck, [this](auto reason) {
        if (QMenu* menu = m_trayIcon->contextMenu(); menu && reason == QSystemTrayIcon::Trigger)
            menu->popup(QCursor::pos());
    });
    QObject::connect(&m_trayCheck, &QTimer::timeout, [this] { followTray(); });
    m_trayCheck.start(trayCheckInterval);
    followTray();
}

SystemStatusItem::~SystemStatusItem()
{
    m_trayIcon->hide();
    m_trayIcon->deleteLater();
    m_window->hide();
    m_window->deleteLater();
}

void SystemStatusItem::setIcon(const QIcon& icon)
{
    m_trayIcon->setIcon(icon);
    m_window->setIcon(icon);
}

void SystemStatusItem::setToolTip(const QString& text)
{
    m_trayIcon->setToolTip(text);
    m_window->setText(text);
}

void SystemStatusItem::setMenu(QMenu* menu)
{
    m_trayIcon->setContextMenu(menu);
    m_window->setMenu(menu);
}

bool SystemStatusItem::isShown() const
{
    // A tray icon claims to be visible also without a tray.
    if (m_trayIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable())
        return !m_trayIcon->icon().isNull();
    return m_window->isVisible() && !m_window->isMinimized();
}

void SystemStatusItem::followTray()
{
    const bool hasTray = QSystemTrayIcon::isSystemTrayAvailable();
    m_trayIcon->setVisible(hasTray);
    m_window->setVisible(!hasTray);
}

} // namespace ol
