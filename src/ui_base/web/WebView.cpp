/*
 * Runs one page at a time inside a widget. A load passes through prepare, which drops the previous
 * page and stores the request, and startIfWaiting, which asks the engine for a new page, at once
 * or when the widget is shown. The page answers through callbacks that go dead with its token. Its
 * load ends in loadEnded, in loadAbandoned, which reports nothing, or in fail, which puts a
 * message with a retry button in its place. Pages are taken away through dropPage, so that token,
 * timer and waiting calls end together.
 */
#include "ui_base/web/WebView.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/Timer.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/Application.h"
#include "foundation/CommonTexts.h"
#include "foundation/MainQueue.h"
#include "ui_base/web/WebEngine.h"
#include "ui_base/web/WebEngineLoader.h"
#include "ui_base/web/WebTexts.h"

#include <QPointer>
#include <QStackedLayout>

namespace ol {

namespace {

using Outcome = WebLoadResult::Outcome;

constexpr int ProgressLineHeight = 2;
constexpr QSize PreferredSize(640, 480);

/// The engine adds a slash to a bare host, and a fragment is a place on the same page.
bool isSamePage(const QUrl& a, const QUrl& b)
{
    // An empty path and "/" both have at most one character, so a bare host matches itself with a
    // slash added, while "/x" has to match in full.
    return a.matches(b, QUrl::RemoveFragment)
           || (a.path().size() <= 1 && b.path().size() <= 1 && a.matches(b, QUrl::RemoveFragment | QUrl::RemovePath));
}

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

/// The engine says what went wrong; for these two our words also say what to do.
QString descriptionOf(const WebLoadResult& failure)
{
    switch (failure.outcome) {
    case Outcome::TimedOut:
        return L10nGlobal::IDS_WEB_PAGE_TIMED_OUT;
    case Outcome::CertificateError:
        return L10nGlobal::IDS_WEB_PAGE_INSECURE;
    default:
        return failure.description.isEmpty() ? QString(L10nGlobal::IDS_WEB_PAGE_UNREACHABLE) : failure.description;
    }
}

} // namespace

// Holds the state of the current load. At most one of m_page and m_failureView is set, and
// m_request has a value as long as either is, so the page's handlers and the retry button can read
// it unchecked.
class WebView::Private {
public:
    explicit Private(WebView& view);
    ~Private();

    void prepare(std::optional<WebRequest> request);
    void startIfWaiting();
    void callFunction(const QString& function, const QVariantList& arguments);
    void layOutProgressLine();

private:
    struct Call {
        QString function;
        QVariantList arguments;
    };

    template <class Result, class... Arguments>
    std::function<Result(Arguments...)> whileCurrent(Result (Private::*handler)(Arguments...));

    bool shouldFollow(const WebLink& link);
    void loadStarted();
    void serverAnswered();
    void progressChanged(int percent);
    void titleChanged(const QString& title) { m_view.title.set(title); }
    void loadEnded(const WebLoadResult& result);
    void loadAbandoned();
    void processDied();
    QVariant bridgeCalled(const QString& name, const QVariantList& arguments);

    void fail(WebLoadResult result);
    void report(const WebLoadResult& result);
    void makeWaitingCalls();
    void dropPage();

    WebView& m_view;
    QStackedLayout* m_stack;
    OLColoredView* m_progressLine;
    QWidget* m_failureView = nullptr;
    WebPage* m_page = nullptr;
    /// Lives as long as the current page is listened to.
    std::unique_ptr<QObject> m_pageToken;

    std::optional<WebRequest> m_request;
    bool m_isWaitingToStart = false;
    bool m_hasAnswer = false;
    // Calls made while the page loads, in the order they came.
    QList<Call> m_waitingCalls;
    Timer m_timeout;
};

WebView::Private::Private(WebView& view)
    : m_view(view)
    , m_stack(new QStackedLayout(&view))
    , m_progressLine(ui::hidden(new OLColoredView(ColorRole::Accent, &view)))
{
}

WebView::Private::~Private()
{
    // m_private is the view's last member and is destroyed first, so the view's observables and
    // callbacks still exist here.
    dropPage();
}

/// A page that has been dropped, or has outlived its view, is not heard.
template <class Result, class... Arguments>
std::function<Result(Arguments...)> WebView::Private::whileCurrent(Result (Private::*handler)(Arguments...))
{
    // The QPointer turns null when the token is destroyed, and is checked before anything of this
    // object is touched. A dead callback answers with a default value, which for shouldFollow is
    // false.
    return [this, handler, token = QPointer(m_pageToken.get())](Arguments... arguments) {
        return token ? (this->*handler)(arguments...) : Result();
    };
}

void WebView::Private::prepare(std::optional<WebRequest> request)
{
    dropPage();
    m_request = std::move(request);
    // False for clear, so that a later show event finds nothing to start.
    m_isWaitingToStart = m_request.has_value();
    m_hasAnswer = false;
    m_view.title.set({});
    m_view.progress.set(0);
    m_view.isLoading.set(m_isWaitingToStart);
}

void WebView::Private::startIfWaiting()
{
    // Read and reset in one step, so that a view that is hidden and shown again does not start its
    // load twice.
    if (!std::exchange(m_isWaitingToStart, false))
        return;

    // Has to exist before whileCurrent is called below, since each callback captures the token of
    // that moment.
    m_pageToken = std::make_unique<QObject>();
    WebEngine* engine = currentWebEngine();
    if (!engine) {
        // Put off so that load has returned by the time didEndLoading is called.
        dispatchAsync(m_pageToken.get(), [this] {
            fail({.outcome = Outcome::Failed, .description = L10nGlobal::IDS_WEB_ENGINE_MISSING});
        });
        return;
    }

    m_page = engine->newPage(*m_request, {
                                             .shouldFollow = whileCurrent(&Private::shouldFollow),
                                             .loadStarted = whileCurrent(&Private::loadStarted),
                                             .serverAnswered = whileCurrent(&Private::serverAnswered),
                                             .progressChanged = whileCurrent(&Private::progressChanged),
                                             .titleChanged = whileCurrent(&Private::titleChanged),
                                             .loadEnded = whileCurrent(&Private::loadEnded),
                                             .loadAbandoned = whileCurrent(&Private::loadAbandoned),
                                             .processDied = whileCurrent(&Private::processDied),
                                             .bridgeCalled = whileCurrent(&Private::bridgeCalled),
                                             .mayAsk = &Application::runsUserInterface,
                                         });
    m_page->setAccessibleName(L10nGlobal::IDS_WEB_PAGE);
    m_stack->addWidget(m_page);
    m_view.setFocusProxy(m_page);

    // Limits only the wait for the server's answer, as serverAnswered stops the timer. It is
    // started before the page, so that an early answer has a running timer to stop.
    if (m_request->timeout.count() > 0)
        m_timeout.start(&m_view, m_request->timeout, [this] { loadEnded({.outcome = Outcome::TimedOut}); });
    m_page->start();
}

void WebView::Private::callFunction(const QString& function, const QVariantList& arguments)
{
    if (!m_page)
        return;
    // The page's functions may not exist before its load ends. makeWaitingCalls passes the stored
    // calls on then; if the load fails, dropPage discards them.
    if (m_view.isLoading.get())
        m_waitingCalls.append({function, arguments});
    else
        m_page->callFunction(function, arguments);
}

void WebView::Private::layOutProgressLine()
{
    // At 40 percent in a view 500 wide, the line is 200 wide. Multiplying first matters, since 40
    // / 100 alone is 0 in whole numbers.
    m_progressLine->setGeometry(0, 0, m_view.width() * m_view.progress.get() / 100, ProgressLineHeight);
}

bool WebView::Private::shouldFollow(const WebLink& link)
{
    const WebContent& content = m_request->content;
    // Reloads and jumps within the requested page pass without asking handleLink. Content given as
    // html does not get this shortcut.
    if (!content.html && isSamePage(link.url, content.url))
        return true;

    // The server may say where on it the page is. Once that has arrived, a redirect is the page's way to leave.
    const bool hasBridge = m_request->hasBridge;
    // A page with a bridge that was requested at "/a" may be sent on to "/b" of the same origin
    // before the answer arrives. Afterwards the same redirect is offered to handleLink.
    const bool isServerRedirect = link.cause == WebLink::Cause::Redirect && !m_hasAnswer && !content.html;
    if (hasBridge && isServerRedirect && isSameOrigin(link.url, content.url))
        return true;

    // handleLink may start another load or delete the view. The token is null then and the link is
    // refused; hasBridge was copied earlier because m_request may have changed.
    const QPointer token(m_pageToken.get());
    return !m_view.handleLink(link) && token && !hasBridge && isWebAddress(link.url);
}

void WebView::Private::loadStarted()
{
    // The requested load was marked in prepare already; this matters for a link followed later
    // from a finished page.
    if (!m_view.isLoading.get())
        m_view.isLoading.set(true);
}

void WebView::Private::serverAnswered()
{
    // Stays true until the next prepare, also while a followed link loads.
    m_hasAnswer = true;
    m_timeout.stop();
}

void WebView::Private::progressChanged(int percent)
{
    m_view.progress.set(percent);
    // The host's own pages are part of the window, and appear without ceremony.
    m_progressLine->setVisible(m_view.isLoading.get() && percent < 100 && !m_request->hasBridge);
    // The page joined the view after the line did and would otherwise cover it.
    m_progressLine->raise();
    layOutProgressLine();
}

void WebView::Private::loadEnded(const WebLoadResult& result)
{
    // A 404 with its page counts as an arrival: the page stays and gets its waiting calls. Other
    // failures take it away.
    if (result.outcome != Outcome::Loaded && result.outcome != Outcome::HttpError) {
        fail({.outcome = result.outcome, .errorCode = result.errorCode, .description = descriptionOf(result)});
        return;
    }
    // Comes before report, because once isLoading is false a new call goes straight to the page
    // and would overtake the waiting ones.
    makeWaitingCalls();
    report(result);
}

void WebView::Private::loadAbandoned()
{
    // Winds up the load as report does, but without didEndLoading, since there is no result to
    // tell.
    m_timeout.stop();
    m_progressLine->hide();
    makeWaitingCalls();
    m_view.isLoading.set(false);
}

void WebView::Private::processDied()
{
    fail({.outcome = Outcome::Failed, .description = L10nGlobal::IDS_WEB_PAGE_STOPPED});
}

QVariant WebView::Private::bridgeCalled(const QString& name, const QVariantList& arguments)
{
    // Without a bridge the page gets an empty value, and handlePageCall does not hear of it.
    return m_request->hasBridge ? m_view.handlePageCall(name, arguments) : QVariant();
}

void WebView::Private::fail(WebLoadResult result)
{
    // Comes before the message is made, since dropPage also removes a failure view. It leaves
    // m_request alone, which the retry button needs.
    dropPage();
    QPushButton* retry = ui::button(L10nGlobal::IDS_RETRY);
    // prepare takes its request by value, so m_request can be passed back in although it is then
    // assigned to. The load also removes this button while its click is being handled, which the
    // late deletion in dropPage allows for.
    connect(retry, &QPushButton::clicked, &m_view, [this] { m_view.load(*m_request); });
    m_failureView = ui::emptyState(u"cloud_off"_s, L10nGlobal::IDS_WEB_PAGE_FAILED_TITLE, result.description, {retry});
    m_stack->addWidget(m_failureView);
    // Without an engine another try would only end here again.
    retry->setVisible(currentWebEngine() != nullptr);
    report(result);
}

void WebView::Private::report(const WebLoadResult& result)
{
    m_timeout.stop();
    m_progressLine->hide();
    // Code that reacts to isLoading may delete the view, and this object with it, so only the
    // local pointer is used from here on.
    const QPointer view(&m_view);
    view->isLoading.set(false);
    if (view)
        view->didEndLoading(result);
}

void WebView::Private::makeWaitingCalls()
{
    // The list is emptied first, so that a call added meanwhile does not change the one being
    // walked.
    for (const Call& call : std::exchange(m_waitingCalls, {}))
        m_page->callFunction(call.function, call.arguments);
}

void WebView::Private::dropPage()
{
    // Goes first, so that nothing done below can let the old page be heard.
    m_pageToken.reset();
    m_timeout.stop();
    m_waitingCalls.clear();
    m_progressLine->hide();
    m_view.setFocusProxy(nullptr);

    // Deleted late, since we may be inside one of their calls.
    for (QWidget* widget :
         {static_cast<QWidget*>(std::exchange(m_page, nullptr)), std::exchange(m_failureView, nullptr)}) {
        if (widget) {
            m_stack->removeWidget(widget);
            // It stays a child of the view until the event loop deletes it, so it must not be seen
            // meanwhile.
            widget->hide();
            widget->deleteLater();
        }
    }
}

WebView::WebView(QWidget* parent)
    : QWidget(parent)
    , m_private(std::make_unique<Private>(*this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

WebView::~WebView() = default;

void WebView::load(const WebRequest& request)
{
    m_private->prepare(request);
    m_private->startIfWaiting();
}

void WebView::loadWhenShown(const WebRequest& request)
{
    m_private->prepare(request);
    // For a hidden view the request stays waiting until showEvent picks it up.
    if (isVisible())
        m_private->startIfWaiting();
}

void WebView::clear()
{
    m_private->prepare(std::nullopt);
}

void WebView::callFunction(const QString& function, const QVariantList& arguments)
{
    m_private->callFunction(function, arguments);
}

QSize WebView::sizeHint() const
{
    return PreferredSize;
}

void WebView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_private->startIfWaiting();
}

void WebView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The line is placed by hand, outside the stacked layout, so its width has to follow the
    // view's here.
    m_private->layOutProgressLine();
}

} // namespace ol
