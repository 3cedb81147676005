#pragma once

#include "foundation/Object.h"
#include "foundation/Observation.h"

#include <QPointer>
#include <QVariant>

#include <memory>

namespace ol {

class OLWebViewDataSource;
class WebView;
struct WebLink;
struct WebLoadResult;

class OLWebViewDelegate {
public:
    virtual ~OLWebViewDelegate() = default;

    /// The page has loaded, and `isLoading` is false again. Not sent for a failure.
    virtual void webViewFinishedLoading(WebView* webView) = 0;
};

/// Shows a data source's page in a web view and joins the two ends of its bridge. View and data source
/// can be given in either order; the page loads when the view is first on display.
class OLWebViewController : public Object {
public:
    OLWebViewController();
    ~OLWebViewController() override;

    WebView* webView() const;
    /// The view stays its Qt parent's. Its callbacks are this controller's from now on.
    void setWebView(WebView* webView);

    const std::shared_ptr<OLWebViewDataSource>& webViewDataSource() const { return m_dataSource; }
    /// Null empties the view.
    void setWebViewDataSource(std::shared_ptr<OLWebViewDataSource> dataSource);

    void setWebViewDelegate(std::weak_ptr<OLWebViewDelegate> delegate);

    bool isLoading() const;
    /// See `WebView::callFunction`.
    void callFunction(const QString& function, const QVariantList& arguments = {});
    /// Tells the data source, if there is one.
    void windowWillClose();

private:
    void showContent();
    bool handleLink(const WebLink& link);
    QVariant handlePageCall(const QString& name, const QVariantList& arguments);
    void didEndLoading(const WebLoadResult& result);

    QPointer<WebView> m_webView;
    std::shared_ptr<OLWebViewDataSource> m_dataSource;
    std::weak_ptr<OLWebViewDelegate> m_delegate;
    Subscription m_contentChanges;
};

} // namespace ol
