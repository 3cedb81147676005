#pragma once

#include "foundation/Callback.h"
#include "view_models/shell_services/OLNotificationType.h"

#include <QIcon>
#include <QString>

#include <optional>
#include <tuple>

namespace ol {

struct OLNotificationBannerLink {
    QString text;
    Callback<void()> clickHandler;

    bool operator==(const OLNotificationBannerLink& other) const { return text == other.text; }
};

/// What a banner shows. The icon and the handlers take no part in equality.
struct OLNotificationConfig {
    QString message;
    OLNotificationType type = OLNotificationType::Information;
    /// Only its shape is used.
    QIcon icon;
    bool dismissible = false;
    /// The message itself reacts to clicks, if there is a `bannerClickHandler`.
    bool clickable = false;
    bool bold = false;
    bool underlined = false;
    std::optional<OLNotificationBannerLink> link;
    std::optional<OLNotificationBannerLink> secondaryLink;
    Callback<void()> bannerClickHandler;
    /// Called when the user closes the banner.
    Callback<void()> bannerDismissHandler;

    bool operator==(const OLNotificationConfig& other) const
    {
        const auto compared = [](const OLNotificationConfig& c) {
            return std::tie(c.message, c.type, c.dismissible, c.clickable, c.bold, c.underlined, c.link,
                            c.secondaryLink);
        };
        return compared(*this) == compared(other);
    }
};

} // namespace ol
