#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace ol {

/// A system notification. Its texts are shown as plain text.
struct OLUserNotification {
    QString title;
    QString informativeText;
    /// A notification replaces the delivered one with the same identifier. Without one it replaces none.
    std::optional<QString> identifier;
    std::optional<QUrl> contentImageURL; ///< A local file.

    /// Set by the center on delivery, to tell apart notifications that have no identifier.
    quint64 deliveryNumber = 0;
};

/// A notification that is being put together.
using OLMutableUserNotification = OLUserNotification;

/// What the user did with a notification.
enum class OLUserNotificationActionIdentifiers {
    contentsClicked,
    dismissed,
};

} // namespace ol
