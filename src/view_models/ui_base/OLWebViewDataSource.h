#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/ui_base/WebContent.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace ol {

/// A page of the host's own, and the host's end of the bridge to it.
///
/// The page calls `await host.call("name", ...arguments)`, and finds "light" or "dark" in the
/// `data-appearance` attribute of its root element. The view never leaves the page, so no other
/// page can reach the bridge.
class OLWebViewDataSource {
public:
    virtual ~OLWebViewDataSource() = default;

    /// Answers a `host.call` of the page. Treat the arguments as input from outside.
    virtual QVariant handlePageCall(const QString& name, const QVariantList& arguments) = 0;

    /// Offers a link that the user clicked. Unless this returns true, a web or mail address opens
    /// outside the application and any other is dropped.
    virtual bool handleLink(const QUrl&) { return false; }

    virtual void windowWillClose() {}

    /// Each `set` loads the page afresh, once its view is on display.
    Observable<std::optional<WebContent>> content;

    /// Set by the user interface, for the host to call a script function of the page. A call waits
    /// while the page loads, and is dropped while there is no page: a page asks for its first state.
    Callback<void(const QString& function, const QVariantList& arguments)> callPageFunction;
};

} // namespace ol
