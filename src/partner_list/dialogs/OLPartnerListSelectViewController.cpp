#include "partner_list/dialogs/OLPartnerListSelectViewController.h"

#include "partner_list/dialogs/OLPartnerListSelectView.h"

namespace ol {

OLPartnerListSelectViewController::OLPartnerListSelectViewController(
    std::shared_ptr<OLPLSelectViewModel> dataSource,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
    std::shared_ptr<OLPLContextMenuViewControllerFactory> plContextMenuViewControllerFactory, bool useMenuButtons)
    : selectDataSource(std::move(dataSource))
    , buddyOutlineViewController(make<OLPartnerListOutlineViewController>(
          std::make_shared<OLPLSelectionMediator>(), accountPictureLoaderFactory,
          std::move(plContextMenuViewControllerFactory), /*outlineViewEditable=*/false))
    , discoveryHidden(!selectDataSource->isDiscoveryEnabled)
{
    buddyOutlineViewController->useMenuButtons = useMenuButtons;
}

OLPartnerListSelectViewController::~OLPartnerListSelectViewController() = default;

QWidget* OLPartnerListSelectViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListSelectView>();
    return m_view->root;
}

void OLPartnerListSelectViewController::viewDidLoad()
{
    embedSubview(m_view->listContentView, buddyOutlineViewController->view());
    buddyOutlineViewController->dataSource.set(selectDataSource);
    buddyOutlineViewController->partnerListOutlineViewDelegate = weakFrom(this);

    bindVisible(m_view->search, isSearchEnabled);
    bindText(m_view->search, buddyOutlineViewController->searchText);
    bindHidden(m_view->discoverButton, discoveryHidden);
    bindHidden(m_view->inviteButton, [this] { return inviteHidden(); });
    onClick(m_view->discoverButton, &OLPartnerListSelectViewController::discoverNearbyOrvalink);
    onClick(m_view->inviteButton, &OLPartnerListSelectViewController::invite);
}

OLPLItems OLPartnerListSelectViewController::selectedItems() const
{
    return buddyOutlineViewController->selectedItems();
}

bool OLPartnerListSelectViewController::validateSelection()
{
    const quint64 count = selectedItems().size();
    const quint64 limit = selectDataSource->validSelectionLimit;
    if (!invalidSelectionCallback || count <= limit)
        return true;

    invalidSelectionCallback(count - limit);
    return false;
}

void OLPartnerListSelectViewController::finishSelection()
{
    selectDataSource->finishSelectionWithSelectedItems(selectedItems());
}

void OLPartnerListSelectViewController::discoverNearbyOrvalink()
{
    selectDataSource->discoverNearbyOrvalink();
    discoveryHidden.set(true);
}

void OLPartnerListSelectViewController::invite()
{
    inviteHandler.get()();
}

void OLPartnerListSelectViewController::outlineViewDidReceiveDoubleAction()
{
    if (const auto delegate = buddySelectContentViewDelegate.lock())
        delegate->selectViewControllerDidReceiveDoubleAction(*this);
}

void OLPartnerListSelectViewController::outlineViewDidSelectItems(const OLPLItems& items)
{
    if (const auto delegate = buddySelectContentViewDelegate.lock())
        delegate->selectViewControllerChangedSelection(*this, items);
}

} // namespace ol
