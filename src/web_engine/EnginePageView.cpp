#include "web_engine/EnginePageView.h"

#include "web_engine/EnginePage.h"
#include "web_engine/PageBridge.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace ol {

namespace {

/// At a document's creation it has no root element yet.
constexpr auto AppearanceScript = R"((() => {
    const apply = () => document.documentElement.dataset.appearance = "%1";
    if (document.documentElement)
        apply();
    else
        new MutationObserver((_, observer) => { observer.disconnect(); apply(); }).observe(document, { childList: true });
})())"_L1;

/// Has a context menu for editing only, in place of a browser's.
class EditingMenuView : public QWebEngineView {
protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
        if (!request || (!request->isContentEditable() && request->selectedText().isEmpty()))
            return;

        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (request->isContentEditable()) {
            for (const auto action :
                 {QWebEnginePage::Cut, QWebEnginePage::Copy, QWebEnginePage::Paste, QWebEnginePage::SelectAll})
                menu->addAction(pageAction(action));
        } else {
            menu->addAction(pageAction(QWebEnginePage::Copy));
        }
        menu->popup(event->globalPos());
    }
};

} // namespace

// A profile without a name is off the record, and refuses every download that nobody accepts.
EnginePageView::EnginePageView(WebRequest request, WebPageEvents events)
    : m_request(std::move(request))
    , m_profile(std::make_unique<QWebEngineProfile>())
    , m_page(std::make_unique<EnginePage>(m_profile.get(), events, this))
    , m_view(std::make_unique<EditingMenuView>())
{
    if (m_request.hasBridge)
        new PageBridge(*m_page, std::move(events.bridgeCalled));

    m_view->setPage(m_page.get());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_view.get());
    setFocusProxy(m_view.get());
}

EnginePageView::~EnginePageView()
{
    m_page->stopReporting();
}

void EnginePageView::start()
{
    applyAppearance();
    m_page->start(m_request.content);
}

void EnginePageView::callFunction(const QString& function, const QVariantList& arguments)
{
    m_page->runJavaScript(scriptCalling(function, arguments));
}

void EnginePageView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyAppearance();
    WebPage::changeEvent(event);
}

void EnginePageView::applyAppearance()
{
    // Other people's pages count on a white background.
    if (!m_request.hasBridge)
        return;

    const QColor background = palette().color(QPalette::Window);
    const bool isDark = background.lightness() < palette().color(QPalette::WindowText).lightness();
    m_page->setBackgroundColor(background);

    QWebEngineScript script;
    script.setName(u"appearance"_s);
    script.setSourceCode(AppearanceScript.arg(isDark ? u"dark" : u"light"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    for (const QWebEngineScript& former : m_page->scripts().find(script.name()))
        m_page->scripts().remove(former);
    m_page->scripts().insert(script);

    if (!m_page->url().isEmpty())
        m_page->runJavaScript(script.sourceCode(), script.worldId());
}

} // namespace ol
