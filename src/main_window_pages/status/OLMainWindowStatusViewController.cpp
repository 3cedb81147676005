#include "main_window_pages/status/OLMainWindowStatusViewController.h"

#include "main_window_pages/status/OLMainWindowStatus.h"

namespace ol {

OLMainWindowStatusViewController::OLMainWindowStatusViewController(
    std::shared_ptr<OLMainWindowStatusViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

OLMainWindowStatusViewController::~OLMainWindowStatusViewController() = default;

QWidget* OLMainWindowStatusViewController::loadView()
{
    m_view = std::make_unique<ui::OLMainWindowStatus>();
    return m_view->root;
}

void OLMainWindowStatusViewController::viewDidLoad()
{
    bind(m_view->onlineStatusIndicator, m_viewModel->statusColor, &OLColoredCircleView::setColor);
    bindText(m_view->statusMessage, m_viewModel->statusMessage);
}

OLMainWindowStatusViewControllerFactory::OLMainWindowStatusViewControllerFactory(
    OLMainWindowStatusViewModelFactory viewModelFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
{
}

std::shared_ptr<OLViewController> OLMainWindowStatusViewControllerFactory::newViewController()
{
    auto viewModel = m_viewModelFactory.newMainWindowStatusViewModel();
    return viewModel ? make<OLMainWindowStatusViewController>(std::move(viewModel)) : nullptr;
}

} // namespace ol
