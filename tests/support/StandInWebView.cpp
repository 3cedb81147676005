/*
 * Plays a web page's part by firing the callbacks that its view handed over as events, so a test
 * decides when a load ends, fails or is redirected. The engine makes each page and remembers the
 * newest. Starting a page either leaves its load open or queues a success, by the flag that the
 * engine passed on when it made the page.
 */
#include "tests/support/StandInWebView.h"

namespace ol::test {

StandInWebView::StandInWebView(WebRequest request, WebPageEvents events, bool finishesByItself)
    : request(std::move(request))
    , m_events(std::move(events))
    , m_finishesByItself(finishesByItself)
{
}

// Searches descendants only, so `widget` itself is never the result. A page counts only while its
// parent names it as focus proxy; a child page that its parent no longer hands the focus to is
// passed over.
StandInWebView* StandInWebView::in(const QWidget* widget)
{
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        auto* page = dynamic_cast<StandInWebView*>(child);
        if (page && page->parentWidget()->focusProxy() == page)
            return page;
    }
    return nullptr;
}

void StandInWebView::finishLoading(int httpStatus, const QString& title)
{
    using enum WebLoadResult::Outcome;
    m_events.serverAnswered();
    m_events.titleChanged(title);
    m_events.progressChanged(100);
    // A status of 404 ends as HttpError, while 200 and 0 both end as Loaded.
    m_events.loadEnded({.outcome = httpStatus >= 400 ? HttpError : Loaded, .httpStatus = httpStatus});
}

void StandInWebView::failLoading(WebLoadResult::Outcome outcome, int errorCode, const QString& description)
{
    m_events.loadEnded({.outcome = outcome, .errorCode = errorCode, .description = description});
}

void StandInWebView::killProcess()
{
    m_events.processDied();
}

bool StandInWebView::clickLink(const QUrl& url)
{
    const bool isFollowed = m_events.shouldFollow({url, WebLink::Cause::Click});
    // Only a followed link begins a load. A redirect happens within one, so it reports the refusal
    // instead.
    if (isFollowed)
        m_events.loadStarted();
    return isFollowed;
}

bool StandInWebView::redirect(const QUrl& url)
{
    const bool isFollowed = m_events.shouldFollow({url, WebLink::Cause::Redirect});
    if (!isFollowed)
        m_events.loadAbandoned();
    return isFollowed;
}

QVariant StandInWebView::callHost(const QString& name, const QVariantList& arguments)
{
    return m_events.bridgeCalled(name, arguments);
}

void StandInWebView::start()
{
    // Queued, so the load ends after start() has returned. With the page as context, Qt drops the
    // call if the page is deleted first.
    if (m_finishesByItself)
        QMetaObject::invokeMethod(
            this, [this] { finishLoading(); }, Qt::QueuedConnection);
}

void StandInWebView::callFunction(const QString& function, const QVariantList& arguments)
{
    calls.append({function, arguments});
}

WebPage* StandInWebEngine::newPage(const WebRequest& request, WebPageEvents events)
{
    ++pagesMade;
    lastPage = new StandInWebView(request, std::move(events), finishesLoads);
    return lastPage;
}

} // namespace ol::test
