/*
 * Carries out the desktop's calls with Qt, the session bus and popups of the application's own.
 * The constructor sets up two followers: one copies the system's colour scheme into `appearance`,
 * the other redraws the window icon from `dockTile`. Both, like the calls to the file manager, are
 * tied to `m_context` and end with it. Notifications go to a server, and to the popups if it hands
 * them back.
 */
#include "core_ui/desktop/SystemDesktop.h"

#include "core_ui/desktop/system/ColorSchemeWatcher.h"
#include "core_ui/desktop/system/DockTileIcon.h"
#include "core_ui/desktop/system/NotificationPopups.h"
#include "core_ui/desktop/system/NotificationServer.h"
#include "core_ui/desktop/system/SessionBus.h"
#include "core_ui/desktop/system/SystemStatusItem.h"
#include "foundation/Strings.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace ol {

namespace {

// Dark means that the window's ground is darker than its text. Equal lightness counts as light.
Appearance appearanceOfSystemPalette()
{
    const QPalette palette = QGuiApplication::palette();
    const bool isDark = palette.window().color().lightness() < palette.windowText().color().lightness();
    return isDark ? Appearance::Dark : Appearance::Light;
}

// Lists each folder once, in order of first appearance, so ten files from one folder open it a
// single time. Addresses that are not local files are skipped.
QList<QUrl> foldersOf(const QList<QUrl>& files)
{
    QList<QUrl> folders;
    for (const QUrl& file : files) {
        const QString path = QFileInfo(file.toLocalFile()).absolutePath();
        const QUrl folder = QUrl::fromLocalFile(path);
        // Opening anything but a folder could run it.
        if (file.isLocalFile() && QFileInfo(path).isDir() && !folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

} // namespace

SystemDesktop::SystemDesktop()
    : m_popups(std::make_unique<NotificationPopups>())
{
    followColorScheme();
    followDockTile();
}

// Defined here because the `unique_ptr` members need the complete popup and server types to delete
// them.
SystemDesktop::~SystemDesktop() = default;

void SystemDesktop::followColorScheme()
{
    // Read once, before our theme puts its own palette in the system's place.
    static const Appearance fallback = appearanceOfSystemPalette();
    // Holds until the watcher reports a preference, and comes back when it reports none.
    appearance.set(fallback);
    new ColorSchemeWatcher(
        [this](std::optional<Appearance> preferred) { appearance.set(preferred.value_or(fallback)); }, &m_context);
}

void SystemDesktop::followDockTile()
{
    observeChanges(
        &m_context, [this] { return DockTileMarks::of(dockTile); },
        [this, shown = std::make_shared<DockTileMarks>()](const DockTileMarks& marks) {
            // Stores the new marks and compares the previous ones in one step. Default marks count
            // as shown at the start, so equal ones leave the window icon alone.
            if (std::exchange(*shown, marks) == marks)
                return;
            // Must be read before `m_plainIcon` changes. When a badge goes from 1 to 2, the window
            // icon already carries the 1, and only the kept icon is still plain to draw on.
            const QIcon plain = applicationIcon();
            m_plainIcon = marks.isEmpty() ? std::nullopt : std::optional(plain);
            QGuiApplication::setWindowIcon(marks.isEmpty() ? plain : dockTileIcon(plain, marks));
        });
}

bool SystemDesktop::openURLOnMachine(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void SystemDesktop::revealFilesOnMachine(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
        return;
    const QString fileManager = u"org.freedesktop.FileManager1"_s;
    const BusService service{fileManager, u"/org/freedesktop/FileManager1"_s, fileManager};
    service.call(u"ShowItems"_s, {QUrl::toStringList(urls, QUrl::FullyEncoded), QString()}, &m_context,
                 [this, urls](const BusReply& reply) {
                     if (reply)
                         return;
                     // The reply may come after the user interface has gone, so this takes
                     // `openURL`, which checks for that again, and not the call on the machine.
                     for (const QUrl& folder : foldersOf(urls))
                         openURL(folder);
                 });
}

bool SystemDesktop::openPrivacySettingsOnMachine()
{
    // No standard names a desktop's settings program.
    const QList<QStringList> commands{
        {u"gnome-control-center"_s, u"privacy"_s},
        {u"systemsettings"_s},
        {u"cinnamon-settings"_s, u"privacy"_s},
        {u"xfce4-settings-manager"_s},
        {u"mate-control-center"_s},
    };
    // The first program that is found and starts ends the search, so the order of the list decides
    // where several are installed. True says that it started, not which page it shows.
    for (const QStringList& command : commands) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (!program.isEmpty() && QProcess::startDetached(program, command.mid(1)))
            return true;
    }
    return false;
}

QString SystemDesktop::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void SystemDesktop::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

std::unique_ptr<StatusItem> SystemDesktop::newStatusItem()
{
    return std::make_unique<SystemStatusItem>();
}

void SystemDesktop::showNotificationOnMachine(const DesktopNotification& notification)
{
    // A key that is already in a popup stays there. Sent to the server, it could show a second
    // time beside the popup.
    if (m_popups->isShowing(notification.key)) {
        m_popups->show(notification);
        return;
    }
    // Made for the first notification that needs it, then kept, so that `withdrawNotification` can
    // reach what was sent.
    if (!m_notificationServer) {
        m_notificationServer = std::make_unique<NotificationServer>(
            [this](const DesktopNotification& refused) { m_popups->show(refused); });
    }
    m_notificationServer->show(notification);
}

void SystemDesktop::withdrawNotification(const QString& key)
{
    // The key may be with the popups or with the server, so both are told. Without a server
    // object, nothing has been sent to one.
    m_popups->withdraw(key);
    if (m_notificationServer)
        m_notificationServer->withdraw(key);
}

void SystemDesktop::requestUserAttentionOnMachine()
{
    // With an active window the user is already here. Null stands for the application's top-level
    // windows.
    if (!QApplication::activeWindow())
        QApplication::alert(nullptr);
}

QIcon SystemDesktop::applicationIcon() const
{
    return m_plainIcon.value_or(QGuiApplication::windowIcon());
}

QDateTime SystemDesktop::now() const
{
    return QDateTime::currentDateTime();
}

void SystemDesktop::schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
{
    // Unlike QTimer::singleShot, this lets go of the action as soon as the context does.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    // Qt's default timers may be off by 5 percent, which is three seconds in a minute.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        timer->setParent(nullptr); // The action may destroy the context.
        // Deferred, because deleting the timer at once would destroy this connection, and with it
        // the action that is still to run.
        timer->deleteLater();
        action();
    });
    timer->start(delay);
}

} // namespace ol
