#pragma once

#include <QStringView>

namespace ol {

/// Posted through `NotificationCenter` after `windowDidLoad`. The sender is the window controller.
inline constexpr QStringView OLWindowControllerDidLoadWindowNotification =
    u"OLWindowControllerDidLoadWindowNotification";

} // namespace ol
