#include "web_engine/EnginePage.h"

#include <QAuthenticator>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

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

/// The engine names a failure as a constant, "net::ERR_NAME_NOT_RESOLVED", which reads as "Name not resolved".
QString readableDescription(const QString& name)
{
    constexpr QStringView prefix = u"net::ERR_";
    constexpr QStringView acronyms[] = {u"DNS", u"HTTP", u"HTTP2", u"HTTPS", u"IP",
                                        u"PAC", u"QUIC", u"SOCKS", u"SSL",   u"URL"};
    if (!name.startsWith(prefix))
        return name;

    QStringList words = name.sliced(prefix.size()).split(u'_', Qt::SkipEmptyParts);
    for (QString& word : words) {
        if (std::ranges::find(acronyms, word) == std::end(acronyms))
            word = word.toLower();
    }
    QString description = words.join(u' ');
    if (!description.isEmpty())
        description[0] = description[0].toUpper();
    return description;
}

WebLoadResult resultOf(const QWebEngineLoadingInfo& info)
{
    using enum WebLoadResult::Outcome;
    const int status = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain ? info.errorCode() : 0;
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        return {.outcome = Loaded, .httpStatus = isWebAddress(info.url()) ? status : 0};
    if (status >= 400)
        return {.outcome = HttpError, .httpStatus = status};
    return {.outcome = outcomeOfFailure(info),
            .errorCode = info.errorCode(),
            .description = readableDescription(info.errorString())};
}

/// The engine would hand any other address to another program.
bool staysInEngine(const QUrl& url)
{
    constexpr QStringView schemes[] = {u"about", u"blob", u"data", u"file", u"qrc"};
    return isWebAddress(url) || std::ranges::find(schemes, url.scheme()) != std::end(schemes);
}

/// The engine titles an untitled page with its address, less the scheme and a bare host's slash.
bool isMadeUpTitle(const QString& title, const QUrl& url)
{
    if (title == u"about:blank" || title.startsWith(u"data:"))
        return true;
    const QUrl titled = QUrl::fromUserInput(title);
    const auto ignored = QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemoveFragment;
    return url.matches(titled, ignored) || url.matches(titled.resolved(QUrl(u"/"_s)), ignored);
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
    // Only so are such addresses offered to acceptNavigationRequest, which never accepts them.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);

    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    // Left as it is, the authenticator answers with no name, and the engine asks again until it gives the load up.
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { *authenticator = QAuthenticator(); });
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

    const bool isOwn = (isMainFrame && std::exchange(m_expectsOwnNavigation, false)) || type == NavigationTypeReload;
    const bool isFrameContent = !isMainFrame && type != NavigationTypeLinkClicked;
    return (isOwn || isFrameContent || m_events.shouldFollow({url, causeOf(type)})) && staysInEngine(url);
}

// A page goes on running while its window is closed, and whatever it asks then would open Qt's own box, with a
// modal loop of its own, in a program that may be ending.

void EnginePage::javaScriptAlert(const QUrl& securityOrigin, const QString& message)
{
    if (m_events.mayAsk())
        QWebEnginePage::javaScriptAlert(securityOrigin, message);
}

bool EnginePage::javaScriptConfirm(const QUrl& securityOrigin, const QString& message)
{
    return m_events.mayAsk() && QWebEnginePage::javaScriptConfirm(securityOrigin, message);
}

bool EnginePage::javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                                  QString* result)
{
    return m_events.mayAsk() && QWebEnginePage::javaScriptPrompt(securityOrigin, message, defaultValue, result);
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
    m_events.titleChanged(isMadeUpTitle(title(), url()) ? QString() : title());
}

void EnginePage::followInThisPage(const QWebEngineNewWindowRequest& request)
{
    if (request.isUserInitiated() && m_events.shouldFollow({request.requestedUrl(), WebLink::Cause::Click}))
        start({.url = request.requestedUrl()});
}

} // namespace ol
