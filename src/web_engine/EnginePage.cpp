#include "web_engine/EnginePage.h"

#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

namespace ol {

namespace {

/// Progress stays at or below this until the first bytes of the document have arrived.
constexpr int ProgressWhileWaiting = 10;

// The engine's network errors.
constexpr int Aborted = -3;
constexpr int OperationTimedOut = -7;
constexpr int SecureProtocolError = -107;
constexpr int SecureVersionMismatch = -113;
constexpr int ConnectionTimedOut = -118;

WebLoadResult::Outcome outcomeOfFailure(const QWebEngineLoadingInfo& info)
{
    using enum WebLoadResult::Outcome;
    if (info.errorDomain() == QWebEngineLoadingInfo::CertificateErrorDomain)
        return CertificateError;
    switch (info.errorCode()) {
    case SecureProtocolError:
    case SecureVersionMismatch:
        return CertificateError;
    case OperationTimedOut:
    case ConnectionTimedOut:
        return TimedOut;
    default:
        return Failed;
    }
}

WebLoadResult resultOf(const QWebEngineLoadingInfo& info)
{
    using enum WebLoadResult::Outcome;
    const int status = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain ? info.errorCode() : 0;
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        return {.outcome = Loaded, .httpStatus = isWebAddress(info.url()) ? status : 0};
    if (status >= 400)
        return {.outcome = HttpError, .httpStatus = status};
    return {.outcome = outcomeOfFailure(info), .errorCode = info.errorCode(), .description = info.errorString()};
}

WebLink::Cause causeOf(QWebEnginePage::NavigationType type)
{
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return WebLink::Cause::Click;
    case QWebEnginePage::NavigationTypeRedirect:
        return WebLink::Cause::Redirect;
    default:
        return WebLink::Cause::Other;
    }
}

} // namespace

EnginePage::EnginePage(QWebEngineProfile* profile, WebPageEvents events, QObject* parent)
    : QWebEnginePage(profile, parent)
    , m_events(std::move(events))
{
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    connect(this, &QWebEnginePage::loadingChanged, this, &EnginePage::reportLoading);
    connect(this, &QWebEnginePage::loadProgress, this, &EnginePage::reportProgress);
    connect(this, &QWebEnginePage::titleChanged, this, &EnginePage::reportTitle);
    connect(this, &QWebEnginePage::newWindowRequested, this, &EnginePage::followInThisPage);
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { m_events.processDied(); });
}

void EnginePage::start(const WebContent& content)
{
    m_expectsOwnNavigation = true;
    if (content.html)
        setHtml(*content.html, content.url);
    else
        load(content.url);
}

void EnginePage::stopReporting()
{
    m_isReporting = false;
    disconnect(this, nullptr, this, nullptr);
}

bool EnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!m_isReporting)
        return false;
    if (isMainFrame && std::exchange(m_expectsOwnNavigation, false))
        return true;
    if (type == NavigationTypeReload || (!isMainFrame && type != NavigationTypeLinkClicked))
        return true;
    return m_events.shouldFollow({url, causeOf(type)});
}

void EnginePage::reportLoading(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        m_events.loadStarted();
    } else if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus || info.errorCode() == Aborted) {
        m_events.loadAbandoned();
    } else {
        m_events.loadEnded(resultOf(info));
    }
}

void EnginePage::reportProgress(int percent)
{
    if (percent > ProgressWhileWaiting)
        m_events.serverAnswered();
    m_events.progressChanged(percent);
}

void EnginePage::reportTitle()
{
    // The engine titles an untitled page with its address, with or without the scheme.
    const QString address = url().toDisplayString(QUrl::RemoveUserInfo);
    const QString shown = title();
    const bool isAddress = shown.isEmpty() || shown.startsWith(u"data:") || shown == address
                           || QUrl::fromUserInput(shown).matches(url(), QUrl::StripTrailingSlash | QUrl::RemoveScheme);
    m_events.titleChanged(isAddress ? QString() : shown);
}

void EnginePage::followInThisPage(const QWebEngineNewWindowRequest& request)
{
    if (request.isUserInitiated() && m_events.shouldFollow({request.requestedUrl(), WebLink::Cause::Click}))
        start({.url = request.requestedUrl()});
}

} // namespace ol
