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

OLPLDetailViewController::OLPLDetailViewController(
    std::shared_ptr<OLPartnerListPopoverDataSource> viewModel,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLPLSelectionMediator> plSelectionMediator, std::shared_ptr<OLPLUtils> plUtils)
    : ItemPaneViewController(std::move(viewModel), std::move(accountPictureLoaderFactory), std::move(plUtils))
    , m_plSelectionMediator(std::move(plSelectionMediator))
{
}

QWidget* OLPLDetailViewController::loadView()
{
    m_connectionIndicatorViewContainer = new QWidget;
    return ui::Scroll(committingOnClick(ui::Page{
        addHeader(createHeaderViewController()),
        addActionTable(),
        m_connectionIndicatorViewContainer,
        insertExtensions(),
        ui::stretch,
    }
                                            .gap(Gap::Large)));
}

void OLPLDetailViewController::viewDidLoad()
{
    observe(this, &OLPLDetailViewController::shownConnectionState, &OLPLDetailViewController::showConnectionState);
}

std::shared_ptr<OLPartnerListPopoverHeaderBaseViewController>
OLPLDetailViewController::createHeaderViewController() const
{
    const auto& item = *m_dataSource->generalDataSource;
    if (item.isContact || item.isMultipleItems)
        return make<OLPLDetailHeaderContactViewController>(m_dataSource, m_accountPictureLoaderFactory, m_plUtils);
    if (item.isServiceCase)
        return make<OLPLDetailHeaderServiceCaseViewController>(m_dataSource, m_plUtils);
    if (item.isGroup)
        return make<OLPLDetailHeaderGroupViewController>(m_dataSource, m_plSelectionMediator, m_plUtils);
    if (item.isContactInvitation)
        return make<OLPLDetailHeaderContactInvitationViewController>(m_dataSource, m_plUtils);
    return make<OLPLDetailHeaderComputerViewController>(m_dataSource, m_plUtils);
}

QWidget* OLPLDetailViewController::insertExtensions()
{
    const bool isServiceCase = m_dataSource->generalDataSource->isServiceCase;
    const auto& attributes = m_dataSource->attributesViewModel;
    return ui::Column{
        addExtension(newTickoraPane(*m_dataSource)),
        addExtension(isServiceCase ? make<OLPartnerListPopoverServiceCaseViewController>(*m_dataSource) : nullptr),
        addExtension(attributes ? make<OLPLAttributesViewController>(attributes) : nullptr),
    }
        .gap(Gap::Large);
}

std::shared_ptr<OLPLConnectionStateViewModel> OLPLDetailViewController::shownConnectionState() const
{
    const auto& state = m_dataSource->connectionStateViewModel();
    return state && !state->hide() ? state : nullptr;
}

void OLPLDetailViewController::showConnectionState(const std::shared_ptr<OLPLConnectionStateViewModel>& state)
{
    const auto banner = state ? make<OLToastViewController>(state) : nullptr;
    replaceSubview(m_connectionIndicatorViewContainer, banner ? banner->view() : nullptr);
    m_connectionIndicatorViewContainer->setHidden(!banner);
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
