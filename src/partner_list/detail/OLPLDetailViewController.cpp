#include "partner_list/detail/OLPLDetailViewController.h"

#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "partner_list/detail/OLPLDetailViewControllerFactory.h"
#include "partner_list/detail/headers/HeaderViewControllers.h"
#include "partner_list/detail/panes/OLPLAttributesViewController.h"
#include "partner_list/detail/panes/OLPartnerListPopoverServiceCaseViewController.h"
#include "partner_list/detail/panes/TickoraControllers.h"
#include "shell_services/toast/OLToastViewController.h"

namespace ol {

struct ui::OLPLDetailView {
    QWidget* headerViewContainer = Column{};
    QWidget* bigActionsViewContainer = Card{}.margins(Gap::Small);
    QWidget* connectionIndicatorViewContainer = new QWidget;
    QWidget* extensionView = Column{}.gap(Gap::Large);

    QWidget* content =
        Page{headerViewContainer, bigActionsViewContainer, connectionIndicatorViewContainer, extensionView, stretch}
            .gap(Gap::Large);
    QWidget* root = Scroll(content);
};

OLPLDetailViewController::OLPLDetailViewController(
    std::shared_ptr<OLPartnerListPopoverDataSource> viewModel,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLPLSelectionMediator> plSelectionMediator, std::shared_ptr<OLPLUtils> plUtils)
    : ItemPaneViewController(std::move(viewModel), std::move(accountPictureLoaderFactory), std::move(plUtils))
    , m_plSelectionMediator(std::move(plSelectionMediator))
{
}

OLPLDetailViewController::~OLPLDetailViewController() = default;

QWidget* OLPLDetailViewController::loadView()
{
    m_view = std::make_unique<ui::OLPLDetailView>();
    committingOnClick(m_view->content);
    ui::append(m_view->headerViewContainer,
               addHeader(OLPLDetailHeaderViewControllerFactory::createHeaderViewControllerWithViewModel(
                   m_dataSource, m_accountPictureLoaderFactory, m_plSelectionMediator, m_plUtils)));
    ui::append(m_view->bigActionsViewContainer, addActionTable());
    insertExtensions();
    return m_view->root;
}

void OLPLDetailViewController::viewDidLoad()
{
    bindVisible(m_view->bigActionsViewContainer, [this] { return hasTableActions(); });
    observe(this, &OLPLDetailViewController::shownConnectionState, &OLPLDetailViewController::showConnectionState);
}

void OLPLDetailViewController::insertExtensions()
{
    const auto insert = [this](const std::shared_ptr<OLPartnerListPopoverExtension>& extension) {
        if (extension)
            ui::append(m_view->extensionView, ui::Card{addExtension(extension)});
    };
    insert(newTickoraPane(*m_dataSource));
    if (m_dataSource->generalDataSource->isServiceCase)
        insert(make<OLPartnerListPopoverServiceCaseViewController>(*m_dataSource));
    if (m_dataSource->attributesViewModel)
        insert(make<OLPLAttributesViewController>(m_dataSource->attributesViewModel));
    m_view->extensionView->setVisible(hasExtensions());
}

std::shared_ptr<OLPLConnectionStateViewModel> OLPLDetailViewController::shownConnectionState() const
{
    const auto& state = m_dataSource->connectionStateViewModel();
    return state && !state->hide() ? state : nullptr;
}

void OLPLDetailViewController::showConnectionState(const std::shared_ptr<OLPLConnectionStateViewModel>& state)
{
    const auto banner = state ? make<OLToastViewController>(state) : nullptr;
    replaceSubview(m_view->connectionIndicatorViewContainer, banner ? banner->view() : nullptr);
    m_view->connectionIndicatorViewContainer->setHidden(!banner);
    m_connectionIndicatorViewController = banner;
}

OLPLDetailViewControllerFactoryImpl::OLPLDetailViewControllerFactoryImpl(
    OLPLDetailViewModelFactory viewModelFactory,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLPLSelectionMediator> plSelectionMediator, std::shared_ptr<OLPLUtils> plUtils)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_plSelectionMediator(std::move(plSelectionMediator))
    , m_plUtils(std::move(plUtils))
{
}

std::shared_ptr<OLViewController> OLPLDetailViewControllerFactoryImpl::newPLDetailViewControllerWithSelectedItems(
    const OLPLItems& items, Callback<void()> editSelectedItemCallback)
{
    if (items.empty())
        return nullptr;
    const auto dataSource =
        items.size() == 1
            ? m_viewModelFactory.newDetailViewModelForItem(items.front(), std::move(editSelectedItemCallback))
            : m_viewModelFactory.newDetailViewModelForItems(items);
    if (!dataSource || !dataSource->generalDataSource)
        return nullptr;
    return make<OLPLDetailViewController>(dataSource, m_accountPictureLoaderFactory, m_plSelectionMediator, m_plUtils);
}

} // namespace ol
