#pragma once

#include "ui_base/web/WebEngine.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace ol::test {

/// Stands behind a `WebView` in place of a real page. It reaches no server: a test plays the page's side.
class StandInWebView : public WebPage {
public:
    struct Call {
        QString function;
        QVariantList arguments;

        bool operator==(const Call&) const = default;
    };

    StandInWebView(WebRequest request, WebPageEvents events, bool finishesByItself);

    /// The page that a `WebView`, or the first one inside `widget`, has now. Null when there is none.
    static StandInWebView* in(const QWidget* widget);

    /// A status of 400 or above is an HTTP error; 0 is an answer that did not come over HTTP.
    void finishLoading(int httpStatus = 200, const QString& title = {});
    /// `description` is the engine's own.
    void failLoading(WebLoadResult::Outcome outcome, int errorCode = 0, const QString& description = {});
    void killProcess();

    // These return whether the view went there. If so, it is loading until the test finishes that.
    bool clickLink(const QUrl& url);
    bool redirect(const QUrl& url);

    /// The page's `host.call`.
    QVariant callHost(const QString& name, const QVariantList& arguments = {});

    void start() override;
    void callFunction(const QString& function, const QVariantList& arguments) override;

    const WebRequest request;
    /// The script functions that were called, oldest first.
    QList<Call> calls;

private:
    WebPageEvents m_events;
    bool m_finishesByItself;
};

/// Installed by `UiTest` for every test.
class StandInWebEngine : public WebEngine {
public:
    WebPage* newPage(const WebRequest& request, WebPageEvents events) override;

    /// Off, a load lasts until the test ends it. On, it succeeds on a later turn of the event loop.
    bool finishesLoads = false;
    int pagesMade = 0;
    QPointer<StandInWebView> lastPage;
};

} // namespace ol::test
