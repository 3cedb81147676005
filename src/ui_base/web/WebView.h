#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "ui_base/web/WebTypes.h"

#include <QVariant>
#include <QWidget>

#include <memory>

namespace ol {

/// Shows a web page, with a progress line while it loads and a message in its place when it fails.
///
/// Each load starts with no cookies and no cache, and stores nothing on disk. No certificate error
/// is accepted, nothing is downloaded and no window is opened. For a page that comes from an
/// `OLWebViewDataSource`, let an `OLWebViewController` drive the view.
class WebView : public QWidget {
    Q_OBJECT

public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    /// Loads at once, also while hidden. Nothing more is heard of the page before.
    void load(const WebRequest& request);
    /// The same, but leaves the web engine alone until the view is on display.
    void loadWhenShown(const WebRequest& request);
    /// Drops the page, and reports nothing.
    void clear();

    /// Calls a function of the main frame, such as "tabs.select". Name and arguments travel as data,
    /// never as code. The call waits while the page loads, and is dropped while there is no page.
    void callFunction(const QString& function, const QVariantList& arguments = {});

    QSize sizeHint() const override;

    /// Also true while a load waits for the view to be shown.
    Observable<bool> isLoading;
    /// From 0 to 100.
    Observable<int> progress;
    /// Empty for a page without a title.
    Observable<QString> title;

    /// Is offered every link, redirect and new window that leads away from the requested address, and
    /// returns whether it dealt with it. Otherwise this view follows it, if it is http or https and
    /// the page has no bridge.
    Callback<bool(const WebLink&)> handleLink;
    /// Called once for the request, never from inside `load`, and once for each link followed. A load
    /// that is abandoned, as when `handleLink` takes its redirect, has no result.
    Callback<void(const WebLoadResult&)> didEndLoading;
    /// Answers the `host.call`s of a page that has a bridge.
    Callback<QVariant(const QString& name, const QVariantList& arguments)> handlePageCall;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> m_private;
};

} // namespace ol
