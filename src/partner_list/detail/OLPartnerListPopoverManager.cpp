#include "partner_list/detail/OLPartnerListPopoverManager.h"

#include "partner_list/detail/OLPartnerListPopoverViewController.h"

#include <QTreeView>

namespace ol {

namespace {

bool hasPopover(OLPLItemType type)
{
    const bool isKnown = type >= OLPLItemType::Computer && type <= OLPLItemType::RecentComputer;
    return isKnown && type != OLPLItemType::ContactInvitation && type != OLPLItemType::Group;
}

/// Invalid if there is no such cell.
QModelIndex cellAt(const QTreeView* outlineView, int column, int row)
{
    if (!outlineView || !outlineView->model() || row < 0)
        return {};
    QModelIndex index = outlineView->model()->index(0, 0, outlineView->rootIndex());
    for (; row > 0 && index.isValid(); --row)
        index = outlineView->indexBelow(index);
    return index.siblingAtColumn(column);
}

} // namespace

OLPartnerListPopoverManagerImpl::OLPartnerListPopoverManagerImpl(
    bool allowsMultipleSelection, OLPLPopoverViewModelFactory plPopoverViewModelFactory,
    OLPLPopoverMenuViewModelFactory plPopoverMenuViewModelFactory,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory, std::shared_ptr<OLPLUtils> plUtils)
    : m_allowsMultipleSelection(allowsMultipleSelection)
    , m_viewModelFactory(std::move(plPopoverViewModelFactory))
    , m_menuViewModelFactory(std::move(plPopoverMenuViewModelFactory))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_plUtils(std::move(plUtils))
{
}

void OLPartnerListPopoverManagerImpl::showPopoverForItems(const OLPLItems& items, QTreeView* outlineView, int column,
                                                          int row)
{
    if (items.size() == 1 && items.front())
        closeCurrentPopover();
    const auto dataSource = newDataSource(items);
    if (const QModelIndex cell = cellAt(outlineView, column, row); cell.isValid())
        showPopoverWithDataSource(dataSource, outlineView->visualRect(cell), outlineView->viewport(), Qt::BottomEdge);
}

std::shared_ptr<OLPartnerListPopoverDataSource> OLPartnerListPopoverManagerImpl::newDataSource(const OLPLItems& items)
{
    if (items.size() != 1)
        return m_allowsMultipleSelection ? m_viewModelFactory.newPLPopoverViewModelWithItems(items) : nullptr;
    const auto& item = items.front();
    return item && hasPopover(item->itemType()) ? m_viewModelFactory.newPLPopoverViewModelWithItem(item, {}) : nullptr;
}

void OLPartnerListPopoverManagerImpl::showPopoverWithDataSource(
    const std::shared_ptr<OLPartnerListPopoverDataSource>& dataSource, const QRect& rect, QWidget* view,
    Qt::Edge preferredEdge)
{
    if (!dataSource || !dataSource->generalDataSource)
        return;
    const auto content = make<OLPartnerListPopoverViewController>(dataSource, m_accountPictureLoaderFactory, m_plUtils);
    const auto popover = make<OLPopover>(content, OLPopover::Behavior::Transient);
    popover->setDelegate(weakFrom(this));
    content->popover = popover;
    popover->showRelativeToRect(rect, view, preferredEdge);
    if (popover->isShown())
        m_presentingPopover = popover;
}

void OLPartnerListPopoverManagerImpl::closeCurrentPopover()
{
    if (const auto popover = std::exchange(m_presentingPopover, nullptr))
        popover->close();
}

void OLPartnerListPopoverManagerImpl::popoverDidClose(OLPopover& popover)
{
    if (&popover == m_presentingPopover.get())
        m_presentingPopover.reset();
}

} // namespace ol
