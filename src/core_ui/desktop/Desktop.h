#pragma once

#include "core_ui/desktop/FilePanels.h"
#include "core_ui/theme/Roles.h"
#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QDateTime>
#include <QIcon>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace ol {

class StatusItem;

/// A way to pass files on, such as by mail.
struct SharingService {
    QString title;
    QIcon icon;
    Callback<void(const QList<QUrl>& items, QWidget* sourceWindow)> perform;
};

/// What the application's icon shows besides itself.
struct DockTile {
    Observable<std::optional<QString>> badgeLabel;
    Observable<std::optional<double>> progress; ///< From 0 to 1.
};

/// One notification on the screen. Most code wants `OLUserNotificationCenter` instead.
struct DesktopNotification {
    /// A notification replaces the shown one that has the same key.
    QString key;
    QString title;
    QString text;
    QUrl imageUrl; ///< A local file, or empty.
    Callback<void()> clicked;
    /// The user has put it away. Not called when it times out, is replaced or is withdrawn.
    Callback<void()> dismissed;
};

/// Everything that the library asks of the machine. Tests replace it with `test::FakeDesktop`.
/// Main thread only.
class Desktop {
public:
    /// A `SystemDesktop`, made on first use, unless it has been replaced.
    static Desktop& current();
    /// Returns the one before, if any. Null goes back to the default. An `observe` that reads
    /// through `current()` follows the change; timers and status items stay with the old one.
    static std::shared_ptr<Desktop> replace(std::shared_ptr<Desktop> desktop);

    Desktop();
    virtual ~Desktop();
    Q_DISABLE_COPY_MOVE(Desktop)

    /// Whether the system is light or dark.
    Observable<Appearance> appearance;
    DockTile dockTile;

    // What the system offers. All are off until a host switches them on.
    Observable<bool> hasPermissionChecks;
    Observable<bool> hasTouchBar;
    Callback<QList<SharingService>(const QList<QUrl>& items)> sharingServicesForItems;

    // What shows outside the application. Once the host has torn the user interface down
    // (`Application::runsUserInterface`), none of these reaches the machine: nothing opens, a panel is cancelled,
    // and nothing shows.

    /// Opens an address or a file in the user's program for it. False if that is known to have failed.
    bool openURL(const QUrl& url);
    /// Shows files in the file manager, selected where it can do that. Never runs them.
    void revealFiles(const QList<QUrl>& urls);
    /// Opens the system's settings, at the privacy page where there is one. False if it has none.
    bool openPrivacySettings();

    /// Application-modal. Empty when cancelled.
    QList<QUrl> runOpenPanel(const OpenPanel& panel);
    /// Does not block: a sheet on the window of `parent`, or free-standing when that is null.
    /// `completion` runs once, with an empty list when cancelled or when the window goes away.
    void beginOpenPanel(const OpenPanel& panel, QWidget* parent, Callback<void(const QList<QUrl>&)> completion);
    /// Application-modal. None when cancelled.
    std::optional<SaveChoice> runSavePanel(const SavePanel& panel);

    void showNotification(const DesktopNotification& notification);
    /// Marks the application in the task bar, without taking the keyboard.
    void requestUserAttention();

    virtual QString clipboardText() const = 0;
    virtual void setClipboardText(const QString& text) = 0;

    /// Shown at once. See "core_ui/desktop/StatusItem.h".
    virtual std::unique_ptr<StatusItem> newStatusItem() = 0;
    virtual void withdrawNotification(const QString& key) = 0;

    /// Without the dock tile's badge and progress.
    virtual QIcon applicationIcon() const = 0;

    virtual QDateTime now() const = 0;
    /// Calls `action` once after `delay`, unless `context` has gone. The ground that `Timer` and
    /// `dispatchAfter` stand on; use those.
    virtual void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) = 0;

protected:
    // The calls of the same names, while the application runs a user interface.

    virtual bool openURLOnMachine(const QUrl& url) = 0;
    virtual void revealFilesOnMachine(const QList<QUrl>& urls) = 0;
    virtual bool openPrivacySettingsOnMachine() = 0;
    virtual QList<QUrl> runOpenPanelOnMachine(const OpenPanel& panel) = 0;
    virtual void beginOpenPanelOnMachine(const OpenPanel& panel, QWidget* parent,
                                         Callback<void(const QList<QUrl>&)> completion) = 0;
    virtual std::optional<SaveChoice> runSavePanelOnMachine(const SavePanel& panel) = 0;
    virtual void showNotificationOnMachine(const DesktopNotification& notification) = 0;
    virtual void requestUserAttentionOnMachine() = 0;
};

/// Opens `text` as an address. False, and nothing opens, unless it is a valid one with a scheme.
bool openAsURL(const QString& text);

} // namespace ol
