/*
 * Gives a data source's page a window of its own: the web view controller gets its source first,
 * its view in loadWindow and this window as its delegate in windowDidLoad.
 */
#include "ui_base/web/OLWebViewWindowController.h"

#include "core_ui/windows/OLWindow.h"
#include "ui_base/web/WebView.h"

namespace ol {

OLWebViewWindowController::OLWebViewWindowController(std::shared_ptr<OLWebViewDataSource> dataSource)
    : m_webViewController(make<OLWebViewController>())
{
    // Loads nothing yet, since the controller has no view.
    m_webViewController->setWebViewDataSource(std::move(dataSource));
}

void OLWebViewWindowController::webViewFinishedLoading(WebView*)
{
    // A page that finishes loading while the window is not visible does not bring it up.
    if (shouldBringToFront() && isWindowVisible())
        showWindow();
}

QWidget* OLWebViewWindowController::loadWindow()
{
    auto* webView = new WebView;
    m_webViewController->setWebView(webView);
    observeChanges(this, webView->title, [this](const QString& title) {
        if (!title.isEmpty())
            window()->setTitle(title);
    });
    return webView;
}

void OLWebViewWindowController::windowDidLoad()
{
    OLWindowController::windowDidLoad();
    m_webViewController->setWebViewDelegate(weakFrom(this));
}

void OLWebViewWindowController::windowWillClose()
{
    m_webViewController->windowWillClose();
    OLWindowController::windowWillClose();
}

} // namespace ol
