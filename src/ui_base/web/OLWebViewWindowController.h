#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "ui_base/web/OLWebViewController.h"

#include <memory>

namespace ol {

/// A window around a data source's page, which hears when the window closes.
///
/// The page fills the window and gives it its title. For another layout, override `loadWindow` and give a `WebView` of
/// that layout to `webViewController()->setWebView`.
class OLWebViewWindowController : public OLWindowController, public OLWebViewDelegate {
public:
    explicit OLWebViewWindowController(std::shared_ptr<OLWebViewDataSource> dataSource);

    /// This window is its delegate from the time that the window loads.
    const std::shared_ptr<OLWebViewController>& webViewController() const { return m_webViewController; }

    /// Whether the window, if it is open, comes to the front when its page has loaded.
    virtual bool shouldBringToFront() const { return true; }

    void webViewFinishedLoading(WebView* webView) override;

protected:
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    std::shared_ptr<OLWebViewController> m_webViewController;
};

} // namespace ol
