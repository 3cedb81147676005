/*
 * Connects a web view with a data source in both directions: content and function calls go from
 * the source to the view, clicked links and page calls from the view to the source. Either end may
 * be missing or be replaced later. Setting a view or a source ends in showContent, which loads the
 * current content or empties the view. A successful load is passed on to a delegate that is held
 * weakly.
 */
#include "ui_base/web/OLWebViewController.h"

#include "core_ui/desktop/Desktop.h"
#include "ui_base/web/WebView.h"
#include "view_models/ui_base/OLWebViewDataSource.h"

namespace ol {

OLWebViewController::OLWebViewController() = default;

OLWebViewController::~OLWebViewController()
{
    // The view belongs to its Qt parent and may be gone already; the QPointer is null then.
    if (m_webView)
        m_webView->clear();
}

WebView* OLWebViewController::webView() const
{
    return m_webView;
}

void OLWebViewController::setWebView(WebView* webView)
{
    if (webView == m_webView)
        return;
    if (m_webView)
        m_webView->clear();
    m_webView = webView;
    if (!webView)
        return;

    webView->handleLink = weakCallback(this, &OLWebViewController::handleLink);
    webView->handlePageCall = weakCallback(this, &OLWebViewController::handlePageCall);
    webView->didEndLoading = weakCallback(this, &OLWebViewController::didEndLoading);
    showContent();
}

void OLWebViewController::setWebViewDataSource(std::shared_ptr<OLWebViewDataSource> dataSource)
{
    if (dataSource == m_dataSource)
        return;
    // The old source may live on elsewhere, and would otherwise still call functions in a page
    // that is not its own.
    if (m_dataSource)
        m_dataSource->callPageFunction = {};
    m_dataSource = std::move(dataSource);
    // A null source sets up no new subscription, so the old one has to be ended here.
    m_contentChanges.cancel();

    if (m_dataSource) {
        m_dataSource->callPageFunction = weakCallback(this, &OLWebViewController::callFunction);
        m_contentChanges = observeChanges(this, m_dataSource->content, &OLWebViewController::showContent);
    }
    showContent();
}

void OLWebViewController::setWebViewDelegate(std::weak_ptr<OLWebViewDelegate> delegate)
{
    m_delegate = std::move(delegate);
}

bool OLWebViewController::isLoading() const
{
    return m_webView && m_webView->isLoading.get();
}

void OLWebViewController::callFunction(const QString& function, const QVariantList& arguments)
{
    if (m_webView)
        m_webView->callFunction(function, arguments);
}

void OLWebViewController::windowWillClose()
{
    // The local copy keeps the source alive even if its handler makes this controller let go of
    // it.
    if (const auto dataSource = m_dataSource)
        dataSource->windowWillClose();
}

void OLWebViewController::showContent()
{
    if (!m_webView)
        return;
    if (const auto content = m_dataSource ? m_dataSource->content.get() : std::nullopt)
        m_webView->loadWhenShown({.content = *content, .hasBridge = true});
    else
        m_webView->clear();
}

bool OLWebViewController::handleLink(const WebLink& link)
{
    const auto dataSource = m_dataSource;
    if (!dataSource || link.cause != WebLink::Cause::Click)
        return false;
    // The data source has the first say, and what it declines goes to the desktop if it is a web
    // or mail address. If that fails too, the view does not follow the link either, because
    // showContent loads its pages with a bridge.
    if (dataSource->handleLink(link.url))
        return true;
    return (isWebAddress(link.url) || link.url.scheme() == u"mailto") && Desktop::current().openURL(link.url);
}

QVariant OLWebViewController::handlePageCall(const QString& name, const QVariantList& arguments)
{
    const auto dataSource = m_dataSource;
    return dataSource ? dataSource->handlePageCall(name, arguments) : QVariant();
}

void OLWebViewController::didEndLoading(const WebLoadResult& result)
{
    const auto delegate = m_delegate.lock();
    // An HTTP error leaves a page on screen too, but does not count as loaded here.
    if (delegate && result.outcome == WebLoadResult::Outcome::Loaded)
        delegate->webViewFinishedLoading(m_webView);
}

} // namespace ol
