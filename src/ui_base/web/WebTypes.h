#pragma once

#include "view_models/ui_base/WebContent.h"

#include <QString>
#include <QUrl>

#include <chrono>

namespace ol {

struct WebRequest {
    WebContent content;
    /// How long the server may take to answer; zero waits for ever.
    std::chrono::milliseconds timeout{0};
    /// Gives the page `host.call`, and keeps the view on that page.
    bool hasBridge = false;
};

/// Somewhere that a page wants to go.
struct WebLink {
    enum class Cause {
        Click, ///< Also of a link that asks for a new window.
        Redirect,
        Other, ///< A script, a form or the history.
    };

    QUrl url;
    Cause cause = Cause::Click;
};

/// How a load ended.
struct WebLoadResult {
    enum class Outcome {
        Loaded,
        HttpError, ///< The server answered with 400 or above. Its page stays on screen.
        TimedOut,
        CertificateError, ///< Or any other failure to set up a secure connection.
        Failed,           ///< Also when there is no web engine, or the page's process has died.
    };

    Outcome outcome = Outcome::Loaded;
    /// 0 when the answer did not come over HTTP.
    int httpStatus = 0;
    /// The engine's number for a failure, or 0.
    int errorCode = 0;
    /// For a failure, what to tell the user.
    QString description;
};

inline bool isWebAddress(const QUrl& url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

} // namespace ol
