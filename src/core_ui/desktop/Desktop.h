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

    /// Opens an address or a file in the user's program for it. False if that is known to have failed.
    virtual bool openURL(const QUrl& url) = 0;
    /// Shows files in the file manager, selected where it can do that. Never runs them.
    virtual void revealFiles(const QList<QUrl>& urls) = 0;
    /// Opens the system's settings, at the privacy page where there is one. False if it has none.
    virtual bool openPrivacySettings() = 0;

    /// Application-modal. Empty when cancelled.
    virtual QList<QUrl> runOpenPanel(const OpenPanel& panel) = 0;
    /// Does not block: a sheet on the window of `parent`, or free-standing when that is null.
    /// `completion` runs once, with an empty list when cancelled or when the window goes away.
    virtual void beginOpenPanel(const OpenPanel& panel, QWidget* parent,
                                Callback<void(const QList<QUrl>&)> completion) = 0;
    /// Application-modal. None when cancelled.
    virtual std::optional<SaveChoice> runSavePanel(const SavePanel& panel) = 0;

    virtual QString clipboardText() const = 0;
    virtual void setClipboardText(const QString& text) = 0;

    /// Shown at once. See "core_ui/desktop/StatusItem.h".
    virtual std::unique_ptr<StatusItem> newStatusItem() = 0;
    virtual void showNotification(const DesktopNotification& notification) = 0;
    virtual void withdrawNotification(const QString& key) = 0;

    /// Marks the application in the task bar, without taking the keyboard.
    virtual void requestUserAttention() = 0;
    /// Without the dock tile's badge and progress.
    virtual QIcon applicationIcon() const = 0;

    virtual QDateTime now() const = 0;
    /// Calls `action` once after `delay`, unless `context` has gone. The ground that `Timer` and
    /// `dispatchAfter` stand on; use those.
    virtual void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) = 0;
};

/// Opens `text` as an address. False, and nothing opens, unless it is a valid one with a scheme.
bool openAsURL(const QString& text);

} // namespace ol
