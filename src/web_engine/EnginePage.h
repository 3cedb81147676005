#pragma once

#include "ui_base/web/WebEngine.h"

#include <QWebEnginePage>

namespace ol {

/// Puts each navigation to the view's policy, and turns the engine's reports into ours.
class EnginePage : public QWebEnginePage {
public:
    EnginePage(QWebEngineProfile* profile, WebPageEvents events, QObject* parent);

    void start(const WebContent& content);
    /// The engine reports the end of a load that is cut short, also by the page's destruction.
    void stopReporting();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;

private:
    void reportLoading(const QWebEngineLoadingInfo& info);
    void reportProgress(int percent);
    void reportTitle();
    void followInThisPage(const QWebEngineNewWindowRequest& request);

    WebPageEvents m_events;
    bool m_isReporting = true;
    /// The next navigation is one that we began ourselves.
    bool m_expectsOwnNavigation = false;
};

} // namespace ol
