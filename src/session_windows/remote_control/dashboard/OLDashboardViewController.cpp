#include "session_windows/remote_control/dashboard/OLDashboardViewController.h"

#include "core_ui/layout/Embedding.h"
#include "session_windows/remote_control/dashboard/DashboardViews.h"
#include "session_windows/remote_control/dashboard/WebRequests.h"
#include "ui_base/web/OLWebViewController.h"

#include <QHash>

namespace ol {
namespace {

std::shared_ptr<OLWebViewController> newWebViewController(WebView* view,
                                                          std::shared_ptr<OLWebViewDataSource> dataSource)
{
    auto controller = make<OLWebViewController>();
    controller->setWebViewDataSource(std::move(dataSource));
    controller->setWebView(view);
    return controller;
}

class OLDashboardPreviewViewController final : public OLViewController {
public:
    explicit OLDashboardPreviewViewController(std::shared_ptr<OLDashboardPreviewViewModel> previewViewModel)
        : m_previewViewModel(std::move(previewViewModel))
    {
    }

private:
    QWidget* loadView() override
    {
        const ui::OLDashboardPreviewView view;
        m_previewWebViewController = newWebViewController(view.previewWebView, m_previewViewModel->webViewDataSource);
        return view.root;
    }

    const std::shared_ptr<OLDashboardPreviewViewModel> m_previewViewModel;
    std::shared_ptr<OLWebViewController> m_previewWebViewController;
};

struct OLDashboardPage {
    std::shared_ptr<OLWebViewController> viewController;
    std::shared_ptr<OLDashboardPageViewModel> pageViewModel;
};

/// A navigation column beside the page that it selects. A page is made when first selected, and then kept.
class OLDashboardPagesViewController final : public OLViewController {
public:
    explicit OLDashboardPagesViewController(std::shared_ptr<OLDashboardNavigationViewModel> navigationViewModel)
        : m_navigationViewModel(std::move(navigationViewModel))
    {
    }

private:
    using Self = OLDashboardPagesViewController;

    void didConstruct() override
    {
        m_navigationViewModel->panelWidthCallback = queuedCallback(this, &Self::setNavigationPanelWidth);
        m_navigationViewModel->selectPageCallback = queuedCallback(this, &Self::selectPageWithIdentifier);
    }

    QWidget* loadView() override
    {
        m_view = std::make_unique<ui::OLDashboardPagesView>();
        m_navigationWebViewController =
            newWebViewController(m_view->navigationWebView, m_navigationViewModel->navigationDataSource);
        return m_view->root;
    }

    void setNavigationPanelWidth(double width) { m_view->navigationWebView->setFixedWidth(panelLength(width)); }

    void selectPageWithIdentifier(const std::optional<QString>& identifier)
    {
        if (!identifier)
            return;
        if (!m_pages.contains(*identifier))
            addPage(*identifier);
        m_view->contentTabView->selectItem(*identifier);
    }

    /// The page is kept under the identifier that was asked for, whatever its view model calls itself.
    void addPage(const QString& identifier)
    {
        const auto page = m_navigationViewModel->pageViewModelForIdentifier(identifier);
        if (!page)
            return;
        auto* webView = new WebView;
        m_pages.insert(identifier, {newWebViewController(webView, page->webViewDataSource), page});
        m_view->contentTabView->addItem({.identifier = identifier, .view = webView, .label = page->identifier});
    }

    const std::shared_ptr<OLDashboardNavigationViewModel> m_navigationViewModel;
    std::shared_ptr<OLWebViewController> m_navigationWebViewController;
    QHash<QString, OLDashboardPage> m_pages;
    std::unique_ptr<ui::OLDashboardPagesView> m_view;
};

} // namespace

OLDashboardViewController::OLDashboardViewController(OLDashboardViewModelComposition viewModelComposition)
    : m_viewModelComposition(std::move(viewModelComposition))
    , m_navigationBarViewModel(m_viewModelComposition.navigationViewModelFactory.newNavigationBarViewModel())
    , m_navigationBarWebViewController(make<OLWebViewController>())
{
}

OLDashboardViewController::~OLDashboardViewController() = default;

void OLDashboardViewController::didConstruct()
{
    if (!m_navigationBarViewModel)
        return;
    m_navigationBarViewModel->panelHeightCallback =
        queuedCallback(this, &OLDashboardViewController::setNavigationBarPanelHeight);
    m_navigationBarViewModel->backCallback = queuedCallback(this, &OLDashboardViewController::hideDashboard);
    m_navigationBarWebViewController->setWebViewDataSource(m_navigationBarViewModel->navigationBarDataSource);
}

QWidget* OLDashboardViewController::loadView()
{
    m_view = std::make_unique<ui::OLDashboardView>();
    return m_view->root;
}

void OLDashboardViewController::viewDidLoad()
{
    m_navigationBarWebViewController->setWebView(m_view->navigationBarWebView);
    bindHidden(m_view->root, hidden);
    observe(this, m_viewModelComposition.viewModel->shouldDisplayDashboardPreview,
            [this](bool showsPreview) { setDashboardContentViewController(showsPreview ? newPreview() : newPages()); });
}

std::shared_ptr<OLViewController> OLDashboardViewController::newPreview()
{
    const auto preview = m_viewModelComposition.previewViewModelFactory.newPreviewViewModel();
    if (!preview)
        return nullptr;
    preview->backCallback = queuedCallback(this, &OLDashboardViewController::hideDashboard);
    return make<OLDashboardPreviewViewController>(preview);
}

std::shared_ptr<OLViewController> OLDashboardViewController::newPages()
{
    const auto navigation = m_viewModelComposition.navigationViewModelFactory.newNavigationViewModel();
    if (!navigation)
        return nullptr;
    navigation->backCallback = queuedCallback(this, &OLDashboardViewController::hideDashboard);
    navigation->closeCallback = queuedCallback(this, &OLDashboardViewController::closeSession);
    return make<OLDashboardPagesViewController>(navigation);
}

void OLDashboardViewController::setDashboardContentViewController(std::shared_ptr<OLViewController> content)
{
    replaceSubview(m_view->dashboardContentView, content ? content->view() : nullptr);
    m_dashboardContentViewController = std::move(content);
}

void OLDashboardViewController::setNavigationBarPanelHeight(double height)
{
    view();
    m_view->navigationBarWebView->setFixedHeight(panelLength(height));
}

void OLDashboardViewController::hideDashboard()
{
    if (!hidden())
        hidden.set(true);
}

void OLDashboardViewController::closeSession()
{
    closeSessionCallback();
}

} // namespace ol
