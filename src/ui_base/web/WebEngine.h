#pragma once

#include "ui_base/web/WebTypes.h"

#include <QVariant>
#include <QWidget>
#include <QtPlugin>

#include <functional>

// What stands behind a WebView. The plugin links to none of our libraries, so this stays header-only.

namespace ol {

/// What a page tells its view. All are set, and none is called from the page's destructor.
struct WebPageEvents {
    /// Asked for every navigation but the request itself.
    std::function<bool(const WebLink&)> shouldFollow;
    std::function<void()> loadStarted;
    std::function<void()> serverAnswered;
    std::function<void(int percent)> progressChanged;
    /// Empty for a page without a title.
    std::function<void(const QString&)> titleChanged;
    std::function<void(const WebLoadResult&)> loadEnded;
    /// The load gave way to nothing: a refused redirect, a download, an answer without content.
    std::function<void()> loadAbandoned;
    std::function<void()> processDied;
    std::function<QVariant(const QString& name, const QVariantList& arguments)> bridgeCalled;
    /// Whether the page's script may put a box before the person: an alert, a question or a prompt. Once it may
    /// not, each is answered at once, as if the person had declined.
    std::function<bool()> mayAsk;
};

/// One request and all that follows from it, with cookies and a cache of its own, in memory only.
/// It accepts no certificate error, downloads nothing and opens no window.
class WebPage : public QWidget {
public:
    virtual void start() = 0;
    virtual void callFunction(const QString& function, const QVariantList& arguments) = 0;
};

class WebEngine {
public:
    virtual ~WebEngine() = default;

    virtual WebPage* newPage(const WebRequest& request, WebPageEvents events) = 0;
};

} // namespace ol

#define OL_WEB_ENGINE_IID "com.example.orvalink.WebEngine/1"
Q_DECLARE_INTERFACE(ol::WebEngine, OL_WEB_ENGINE_IID)
