#pragma once

#include "foundation/Observable.h"

#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace ol {

class OLCreativeDelegate {
public:
    virtual ~OLCreativeDelegate() = default;

    virtual void closeCreative() = 0;
};

/// A marketing message: a web page that is shown once it has loaded.
class OLCreativeViewModel {
public:
    virtual ~OLCreativeViewModel() = default;

    /// Is offered each address that the page leads to, and returns whether it dealt with it.
    virtual bool performHTMLActionWithUrl(const QUrl& url) = 0;

    virtual void didSucceed() = 0;
    virtual void didTimeout() = 0;
    /// The page tried to leave for nowhere.
    virtual void didRedirect() = 0;
    virtual void didFailWithHttpError(int statusCode) = 0;

    std::weak_ptr<OLCreativeDelegate> delegate;
    Observable<bool> shouldBlockRemoteInput;
    Observable<bool> displayInMainWindow;
    Observable<std::optional<QUrl>> creativeURL;
    /// How long the server may take to answer.
    Observable<std::chrono::milliseconds> urlTimeoutInterval;
    /// How long the message stays; zero is until it is closed.
    Observable<std::chrono::milliseconds> creativeDisplayTimeoutInterval;
};

} // namespace ol
