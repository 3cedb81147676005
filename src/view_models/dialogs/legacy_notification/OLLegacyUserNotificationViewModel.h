#pragma once

#include "foundation/Observable.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace ol {

enum class OLLegacyUserNotificationIconType { AccountPicture = 0, DeviceOnline = 1, Application = 2 };

class OLLegacyUserNotificationDelegate {
public:
    virtual ~OLLegacyUserNotificationDelegate() = default;

    virtual void updateAccountPictureWithAccountId(quint64 accountId,
                                                   const std::optional<QString>& accountPictureURL) = 0;
};

/// A notification that the application shows in a small window of its own.
class OLLegacyUserNotificationViewModel {
public:
    virtual ~OLLegacyUserNotificationViewModel() = default;

    /// The user has clicked the notification.
    virtual void performAction() = 0;
    /// The user has pressed the close button.
    virtual void notificationWillClose() = 0;
    /// Asks for `updateAccountPictureWithAccountId` on the delegate.
    virtual void loadInitialAccountPicture() = 0;

    std::weak_ptr<OLLegacyUserNotificationDelegate> delegate;
    /// 0 for a notification that cannot be replaced or withdrawn.
    Observable<quint64> notificationId;
    Observable<QString> title;
    Observable<QString> informativeText;
    Observable<OLLegacyUserNotificationIconType> iconType;
    /// Zero stays until it is closed.
    Observable<std::chrono::milliseconds> notificationTimeout;
    /// Whether the close button closes the window, or leaves that to the host.
    Observable<bool> shouldCloseImmediately;
};

} // namespace ol
