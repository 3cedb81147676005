#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace ol {

/// What a web view shows: the page at `url`, or a document given as text.
struct WebContent {
    /// With `html`, only the base for the document's relative addresses, and may be empty.
    QUrl url;
    /// At most about 600 KB; serve anything larger from an address.
    std::optional<QString> html;

    bool operator==(const WebContent&) const = default;
};

} // namespace ol
