#include "core_ui/desktop/system/SystemStatusItem.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/system/StatusItemWindow.h"
#include "foundation/Strings.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QMenu>

namespace ol {

SystemStatusItem::SystemStatusItem()
    : m_trayIcon(new QSystemTrayIcon)
    , m_window(new StatusItemWindow)
    , m_trayWatcher(new QDBusServiceWatcher(u"org.kde.StatusNotifierWatcher"_s, QDBusConnection::sessionBus(),
                                            QDBusServiceWatcher::WatchForOwnerChange, &m_trayCheck))
{
    SystemStatusItem::setIcon(Desktop::current().applicationIcon());
    SystemStatusItem::setToolTip(QGuiApplication::applicationDisplayName());

    // The menu is all that the item offers, so a plain click opens it too.
    QObject::connect(m_trayIcon, &QSystemTrayIcon::activated, &m_trayCheck, [this](auto reason) {
        if (QMenu* menu = m_trayIcon->contextMenu(); menu && reason == QSystemTrayIcon::Trigger)
            menu->popup(QCursor::pos());
    });
    // A tray may start after us at login, or go away, and QSystemTrayIcon announces neither. Rather than ask
    // again and again, look once more whenever a tray may have come or gone.
    m_trayCheck.setSingleShot(true);
    QObject::connect(&m_trayCheck, &QTimer::timeout, [this] { followTray(); });
    const auto lookAgain = [this] { m_trayCheck.start(); };
    QObject::connect(m_trayWatcher, &QDBusServiceWatcher::serviceRegistered, &m_trayCheck, lookAgain);
    QObject::connect(m_trayWatcher, &QDBusServiceWatcher::serviceUnregistered, &m_trayCheck, lookAgain);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_trayCheck, lookAgain);
    if (QGuiApplication::platformName() == u"xcb") {
        // The X11 platform tells of each new or vanished tray window. Its native interface is a QObject whose
        // header is private, and the signal is reached by name as Qt's own tray icon reaches it.
        auto* platform = reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
        QObject::connect(platform, SIGNAL(systemTrayWindowChanged(QScreen*)), &m_trayCheck, SLOT(start()));
    }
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
