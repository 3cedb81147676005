#pragma once

#include "ui_base/web/WebEngine.h"

#include <memory>

class QWebEngineProfile;
class QWebEngineView;

namespace ol {

class EnginePage;

/// The engine's view, with a page and an off-the-record profile that nothing else shares.
class EnginePageView : public WebPage {
public:
    EnginePageView(WebRequest request, WebPageEvents events);
    ~EnginePageView() override;

    void start() override;
    void callFunction(const QString& function, const QVariantList& arguments) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    WebRequest m_request;
    // Each has to go before the one above it.
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<EnginePage> m_page;
    std::unique_ptr<QWebEngineView> m_view;
};

} // namespace ol
