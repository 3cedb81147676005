/*
 * Shows a tree of partner-list items and keeps selection, expansion and the empty state in step
 * with the data source, the search text and the rows. dataSourceChanged attaches a source,
 * showDataSource passes its root to the tree model, and the model answers through rowsDidChange.
 * The selection is also saved as identifiers in m_selectionIds, so that rows hidden by a search
 * can be selected again; m_keepsSavedSelection protects them while the code itself alters the rows
 * or the selection. A source may be set before the view exists, in which case viewDidLoad shows
 * it.
 */
#include "partner_list/outline/OLPartnerListOutlineViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLEmptyStateView.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/menus/OLMenu.h"
#include "foundation/MainQueue.h"
#include "partner_list/menus/OLPLContextMenuViewController.h"
#include "partner_list/outline/OLPLTableCellViews.h"
#include "partner_list/outline/OLPartnerListDragAndDropHandler.h"
#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"
#include "partner_list/outline/OutlineTexts.h"
#include "partner_list/outline/PartnerTreeModel.h"
#include "ui_base/pictures/AccountPictureCache.h"

#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace ol {

using namespace L10nGlobal;

constexpr int AccountPictureSize = 64;

struct ui::OLPartnerListOutlineView {
    OLPartnerListOutlineViewImpl* outlineView = new OLPartnerListOutlineViewImpl;
    OLEmptyStateView* emptyView = hidden(emptyState(u"devices"_s, IDS_PL_OUTLINE_EMPTY));

    // Must stay the last member: initialisers run in the order of declaration, and the stack needs
    // both views.
    QWidget* root = Stack{outlineView, emptyView};
};

OLPartnerListOutlineViewController::OLPartnerListOutlineViewController(
    std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
    std::shared_ptr<OLPLContextMenuViewControllerFactory> plContextMenuViewControllerFactory, bool outlineViewEditable)
    : m_plSelectionMediator(std::move(plSelectionMediator))
    , m_pictures(make<AccountPictureCache>(accountPictureLoaderFactory, AccountPictureSize))
    , m_contextMenuFactory(std::move(plContextMenuViewControllerFactory))
    , m_isEditable(outlineViewEditable)
    , m_treeModel(std::make_shared<PartnerTreeModel>())
{
}

OLPartnerListOutlineViewController::~OLPartnerListOutlineViewController()
{
    if (const auto menu = m_openMenu.lock())
        menu->hide();
    // The view is deleted late, and must not hold on to the items until then.
    if (m_view) {
        m_view->outlineView->releaseCells();
        m_view->outlineView->reset();
    }
}

void OLPartnerListOutlineViewController::didConstruct()
{
    OLViewController::didConstruct();
    if (m_plSelectionMediator)
        m_plSelectionMediator->delegate = weakFrom(this);
    // Both handlers can run before the view is loaded, so they and what they call have to check
    // m_view.
    observeChanges(this, dataSource, &OLPartnerListOutlineViewController::dataSourceChanged);
    observeChanges(this, searchText, &OLPartnerListOutlineViewController::searchTextChanged);
}

QWidget* OLPartnerListOutlineViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListOutlineView>();
    // Otherwise the message would swallow clicks meant for the empty list.
    m_view->emptyView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->root->setFocusProxy(m_view->outlineView);
    return m_view->root;
}

void OLPartnerListOutlineViewController::viewDidLoad()
{
    using Self = OLPartnerListOutlineViewController;
    OLPartnerListOutlineViewImpl* outline = m_view->outlineView;
    // The model comes first: setModel gives the view a new selection model, and the connection to
    // selectionChanged below must be made to that one.
    outline->setModel(m_treeModel.get());
    outline->newCell = weakCallback(this, &Self::newTableCellView);
    outline->showContextMenuCallback = weakCallback(this, &Self::displayMenuForEvent);
    outline->returnIsDoubleAction = m_isEditable;
    outline->doubleAction = weakCallback(this, [this] {
        if (const auto delegate = partnerListOutlineViewDelegate.lock())
            delegate->outlineViewDidReceiveDoubleAction();
    });
    // Read once, while the view loads; a handler set later is not activated here.
    if (dragAndDropHandler)
        dragAndDropHandler->activateDraggingForOutlineView(outline);

    m_treeModel->rowsDidChange = weakCallback(this, &Self::rowsDidChange);
    on(outline->selectionModel(), &QItemSelectionModel::selectionChanged, &Self::outlineViewSelectionDidChange);
    on(outline, &QTreeView::expanded, [this](const QModelIndex& index) { setExpanded(index, true); });
    on(outline, &QTreeView::collapsed, [this](const QModelIndex& index) { setExpanded(index, false); });
    // Cells fetch their picture from the cache when they paint, so a repaint is enough to show one
    // that has arrived.
    on(m_pictures.get(), &AccountPictureCache::pictureLoaded, [outline] { outline->viewport()->update(); });
    bind(outline, shouldShowOutlineCellForItems, &OLPartnerListOutlineViewImpl::setShowsDisclosureArrows);

    // Comes last, since filling the model may at once ask for cells and report rows through the
    // callbacks set above.
    showDataSource();
}

OLPartnerListOutlineViewImpl* OLPartnerListOutlineViewController::outlineView()
{
    // Loads the view if need be and brings the model up to date, so that callers work with current
    // rows. Methods that call this first may then use m_view directly.
    view();
    m_treeModel->applyPendingChanges();
    return m_view->outlineView;
}

// The rows

void OLPartnerListOutlineViewController::dataSourceChanged(const std::shared_ptr<OLPLTreeViewModel>& newDataSource)
{
    // The old root is no longer watched from here on, so a late change in it cannot replace the
    // new tree.
    m_rootWatch.cancel();
    if (const auto old = std::exchange(m_shownDataSource, newDataSource)) {
        // The old source may live on with another owner; cut off like this, it can no longer
        // report a finished filter as if it came from the new one.
        old->delegate.reset();
        old->didFilterCallback = nullptr;
    }
    // A filter still running in the old source will not report back, so nothing else would clear
    // the flag.
    m_isFiltering = false;
    if (newDataSource) {
        newDataSource->delegate = weakFrom(this);
        newDataSource->didFilterCallback = weakCallback(this, &OLPartnerListOutlineViewController::didFilter);
    }
    if (m_view)
        showDataSource();
    // A search in progress is applied to the new source too.
    if (newDataSource && !searchText().isEmpty())
        searchTextChanged(searchText());
}

void OLPartnerListOutlineViewController::showDataSource()
{
    // Emptying the outline also empties its selection, which must not overwrite the saved
    // identifiers.
    const QScopedValueRollback keeping(m_keepsSavedSelection, true);
    const auto source = m_shownDataSource;
    OLPartnerListOutlineViewImpl* outline = m_view->outlineView;
    outline->reset();
    outline->releaseCells();
    m_treeModel->setRoot(nullptr);
    if (!source)
        return;

    // Flat loses both indentation and disclosure arrows, Unindented only the indentation.
    if (source->filterType == OLPLFilterType::Flat || source->filterType == OLPLFilterType::Unindented)
        outline->setIndentationPerLevel(0);
    if (source->filterType == OLPLFilterType::Flat)
        shouldShowOutlineCellForItems.set(false);
    outline->setSelectionMode(source->allowsMultipleSelection ? QAbstractItemView::ExtendedSelection
                                                              : QAbstractItemView::SingleSelection);
    // The watch is kept in a member so that dataSourceChanged can cancel it.
    m_rootWatch = observe(this, source->treeRoot, [this](const Item& root) { m_treeModel->setRoot(root); });
}

void OLPartnerListOutlineViewController::searchTextChanged(const QString& text)
{
    const auto source = m_shownDataSource;
    if (!source)
        return;
    // Saves only if nothing is saved yet. Typing "an" after "a" must not replace the first
    // selection by what the narrower list has left of it.
    if (m_selectionIds.isEmpty())
        preserveSelection();
    // Set before the call, as the source may answer during it. When the text has been cleared,
    // this flag alone protects the saved selection until didFilter, while the hidden rows come
    // back.
    m_isFiltering = true;
    source->filterWithString(text);
}

void OLPartnerListOutlineViewController::didFilter()
{
    if (m_view) {
        // An empty text ends the search, so the saved identifiers are dropped once used; otherwise
        // they stay for the next result.
        restoreSelection(searchText().isEmpty());
        showEmptyState();
    }
    m_isFiltering = false;
}

void OLPartnerListOutlineViewController::rowsDidChange()
{
    // What a search hides is selected again when it comes back.
    const QScopedValueRollback keeping(m_keepsSavedSelection,
                                       m_keepsSavedSelection || m_isFiltering || !searchText().isEmpty());
    // Groups are opened before hidden rows are deselected; the other way round, a selected item in
    // a group that is yet to be reopened would lose its selection.
    restoreExpansionState();
    m_view->outlineView->closeOrphanedEditor();
    showEmptyState();
    deselectHiddenRows();
    // Qt sends no selectionChanged when a model reset clears the selection, so the items are
    // compared here. A selection that has merely moved to other rows counts as unchanged.
    if (selectedItems() != m_reportedItems)
        outlineViewSelectionDidChange();
}

void OLPartnerListOutlineViewController::showEmptyState()
{
    const bool isSearch = !searchText().isEmpty();
    OLEmptyStateView* empty = m_view->emptyView;
    empty->setIcon(icon(isSearch ? u"search_off"_s : u"devices"_s, ColorRole::Accent));
    empty->setHeading(isSearch ? IDS_PL_OUTLINE_NO_MATCHES : IDS_PL_OUTLINE_EMPTY);
    empty->setText(isSearch ? IDS_PL_OUTLINE_NO_MATCHES_HINT : IDS_PL_OUTLINE_EMPTY_HINT);
    // Without a data source no message appears, even though the model has no rows.
    empty->setVisible(m_shownDataSource && m_treeModel->rowCount() == 0);
}

void OLPartnerListOutlineViewController::reloadData()
{
    // outlineView() has to come first, as it creates the m_view used in the next line. The cells
    // are dropped so that new ones are made for the rows in view.
    outlineView()->releaseCells();
    m_view->outlineView->doItemsLayout();
}

void OLPartnerListOutlineViewController::rearrangeObjects()
{
    m_treeModel->rearrangeObjects();
}

OLPartnerListOutlineViewController::Item OLPartnerListOutlineViewController::itemAtRow(int row)
{
    return PartnerTreeModel::itemAt(outlineView()->indexOfRow(row));
}

void OLPartnerListOutlineViewController::editSelectedRow()
{
    OLPartnerListOutlineViewImpl* outline = outlineView();
    // With nothing selected, value(0) gives an invalid index instead of reading past the end.
    outline->editRow(outline->selectedRows().value(0));
}

std::shared_ptr<OLPLBaseTableCellView> OLPartnerListOutlineViewController::newTableCellView(const Item& item)
{
    const CellKind kind = cellKindOf(item->itemType());
    std::shared_ptr<OLPLBaseTableCellView> cell;
    switch (kind) {
    case CellKind::Group:
        cell = make<OLPLGroupTableCellView>(item);
        break;
    case CellKind::Contact:
        cell = make<OLPLContactTableCellView>(item, m_pictures);
        break;
    case CellKind::Generic:
        cell = make<OLPLGenericTableCellView>(item);
        break;
    }
    cell->isEditable = m_isEditable;
    // Groups never get a menu button, even where a context menu factory is set.
    if (kind != CellKind::Group && m_contextMenuFactory && useMenuButtons) {
        cell->showContextMenuCallback =
            weakCallback(this, [this] { m_view->outlineView->selectRowAtMouseLocationAndShowPopup(); });
    }

    // A plain pointer, because a shared one held by the cell's own observation would keep the cell
    // alive for good.
    const auto readAppearance = [shown = cell.get()] {
        shown->readAppearance();
        // The kind is handed to the callback below, which compares it with the kind the cell was
        // made for.
        return cellKindOf(shown->item->itemType());
    };
    observeChanges(cell.get(), readAppearance, weakCallback(this, [this, item, kind](CellKind newKind) {
                       // A changed name or state may alter the item's place among its siblings, so
                       // it is sorted again as well as repainted.
                       m_treeModel->rearrange(item);
                       m_view->outlineView->viewport()->update();
                       // An item that turns from a contact into a group needs a cell of another
                       // class. This comes last because it lets go of the very cell whose change
                       // is being handled.
                       if (newKind != kind)
                           m_view->outlineView->releaseCells();
                   }));
    return cell;
}

// The selection

OLPLItems OLPartnerListOutlineViewController::selectedItems() const
{
    return m_view ? m_view->outlineView->selectedItems() : OLPLItems();
}

void OLPartnerListOutlineViewController::outlineViewSelectionDidChange()
{
    const OLPLItems items = selectedItems();
    // Done before the comparison below, so the identifiers are refreshed even if the delegate has
    // nothing new to hear.
    if (!m_keepsSavedSelection)
        saveSelection(items);
    // exchange stores the new items and returns the old ones. Both the selection signal and
    // rowsDidChange lead here, and a selection already reported stops at this point.
    if (std::exchange(m_reportedItems, items) == items)
        return;
    // An open menu was made for the former selection.
    if (const auto menu = m_openMenu.lock())
        menu->hide();
    if (const auto delegate = partnerListOutlineViewDelegate.lock())
        delegate->outlineViewDidSelectItems(items);
}

void OLPartnerListOutlineViewController::preserveSelection()
{
    saveSelection(selectedItems());
}

void OLPartnerListOutlineViewController::saveSelection(const OLPLItems& items)
{
    m_selectionIds.clear();
    for (const Item& item : items)
        m_selectionIds.insert(item->selectionIdentifer);
}

void OLPartnerListOutlineViewController::restoreSelection(bool clearsSavedSelection)
{
    const QScopedValueRollback keeping(m_keepsSavedSelection, true);
    OLPartnerListOutlineViewImpl* outline = outlineView();
    if (const auto source = m_shownDataSource) {
        QModelIndexList rows;
        for (const Item& item : source->itemsWithSelectionIdentifiers(m_selectionIds)) {
            // Items that are filtered out or lie in a collapsed group have no row and are passed
            // over; their identifiers stay saved unless the caller has them cleared.
            if (const QModelIndex index = m_treeModel->treeNodeForItem(item); outline->hasRow(index))
                rows.append(index);
        }
        // If none of the saved items has a row, the present selection is left as it is.
        if (!rows.isEmpty())
            outline->selectRows(rows);
    }
    if (clearsSavedSelection)
        m_selectionIds.clear();
}

void OLPartnerListOutlineViewController::deselectHiddenRows()
{
    OLPartnerListOutlineViewImpl* outline = m_view->outlineView;
    QModelIndexList rows = outline->selectedRows();
    // The selection is set again only if a row was removed from it: of three selected rows with
    // one in a group just collapsed, the other two stay selected.
    if (rows.removeIf([outline](const QModelIndex& index) { return !outline->hasRow(index); }) > 0)
        outline->selectRows(rows);
}

bool OLPartnerListOutlineViewController::selectItem(const Item& item)
{
    const QModelIndex index = buddyNodeByExpandingPathToBuddyItem(item);
    // An item that is not in the tree, such as one hidden by a search, leaves the selection
    // untouched.
    if (!index.isValid())
        return false;
    m_view->outlineView->scrollTo(index);
    m_view->outlineView->selectRows({index});
    return true;
}

QModelIndex OLPartnerListOutlineViewController::buddyNodeByExpandingPathToBuddyItem(const Item& item)
{
    OLPartnerListOutlineViewImpl* outline = outlineView();
    const QModelIndex index = m_treeModel->treeNodeForItem(item);
    // Opens the ancestors from the nearest group up to the top, but not the item itself. An
    // invalid index has an invalid parent, so the loop does not run for it.
    for (QModelIndex group = index.parent(); group.isValid(); group = group.parent())
        outline->expand(group);
    return index;
}

void OLPartnerListOutlineViewController::selectPLItemWithIdentifier(const std::optional<OLPLItemIdentifier>& identifier)
{
    if (!identifier)
        return;
    // The source is looked up on the later turn, so the one shown by then answers; without one the
    // request is dropped.
    dispatchAsync(this, [this, identifier] {
        if (const auto source = m_shownDataSource)
            selectItem(source->itemWithIdentifier(*identifier));
    });
}

// The expansion

void OLPartnerListOutlineViewController::setExpanded(const QModelIndex& index, bool expanded)
{
    // Only a difference is passed on, so an expansion that restoreExpansionState took from the
    // item is not sent back to it.
    if (const Item item = PartnerTreeModel::itemAt(index); item && item->isExpanded() != expanded)
        item->isExpanded.request(expanded);
    // Rows inside the collapsed group must not stay selected out of sight.
    if (!expanded)
        deselectHiddenRows();
}

void OLPartnerListOutlineViewController::restoreExpansionState()
{
    if (!m_view)
        return;
    OLPartnerListOutlineViewImpl* outline = outlineView();
    // Visits the top-level rows only, and opens groups without ever closing one.
    for (int row = 0; row < m_treeModel->rowCount(); ++row) {
        const QModelIndex index = m_treeModel->index(row, 0);
        if (m_treeModel->hasChildren(index) && PartnerTreeModel::itemAt(index)->isExpanded())
            outline->expand(index);
    }
}

void OLPartnerListOutlineViewController::expandAllItems()
{
    QScrollBar* scrollBar = outlineView()->verticalScrollBar();
    // Opening rows changes the layout; the scroll position is put back so the list does not jump.
    const int position = scrollBar->value();
    expandItem(nullptr, true);
    scrollBar->setValue(position);
}

void OLPartnerListOutlineViewController::expandItem(const Item& item, bool expandChildren)
{
    OLPartnerListOutlineViewImpl* outline = outlineView();
    const QModelIndex index = m_treeModel->treeNodeForItem(item);
    // Null stands for the whole tree. For a single item the outline only catches up with it:
    // nothing happens unless the item counts as expanded and its row is still closed. The groups
    // below it are then opened whatever their own items say, and setExpanded requests the new
    // state from those items.
    if (!item || (index.isValid() && item->isExpanded() && !outline->isExpanded(index)))
        setBranchExpanded(index, true, expandChildren);
}

void OLPartnerListOutlineViewController::collapseItem(const Item& item, bool collapseChildren)
{
    OLPartnerListOutlineViewImpl* outline = outlineView();
    const QModelIndex index = m_treeModel->treeNodeForItem(item);
    // The mirror image of expandItem. No check for a valid index is needed, as the view never
    // reports an invalid one as expanded.
    if (!item || (!item->isExpanded() && outline->isExpanded(index)))
        setBranchExpanded(index, false, collapseChildren);
}

/// An invalid index stands for every top-level row.
void OLPartnerListOutlineViewController::setBranchExpanded(const QModelIndex& index, bool expanded, bool withChildren)
{
    if (index.isValid())
        m_view->outlineView->setExpanded(index, expanded);
    // The invalid root does not stop here even without children: expandItem(nullptr, false) opens
    // each top-level group, and the recursion then ends at these.
    if (index.isValid() && !withChildren)
        return;
    for (int row = 0; row < m_treeModel->rowCount(index); ++row) {
        if (const QModelIndex child = m_treeModel->index(row, 0, index); m_treeModel->hasChildren(child))
            setBranchExpanded(child, expanded, withChildren);
    }
}

// The context menu

bool OLPartnerListOutlineViewController::shouldDisplayMenuForItem(const Item& item) const
{
    return m_contextMenuFactory && item->shouldDisplayMenu();
}

bool OLPartnerListOutlineViewController::shouldDisplayMenuForRows(const OLPLItems& items) const
{
    // A single item without a menu withholds it from the whole selection.
    return std::ranges::all_of(items, [this](const Item& item) { return shouldDisplayMenuForItem(item); });
}

void OLPartnerListOutlineViewController::displayMenuForEvent(const OLPLItems& items, const QPoint& globalPosition)
{
    // Needs at least one item: all_of is true for an empty list, and front() is read below. For a
    // filled list, passing this check also means that the factory is set.
    if (!shouldDisplayMenuForRows(items))
        return;
    if (const auto controller = m_contextMenuFactory->newViewControllerWithItemViewModel(items.front())) {
        m_openMenu = controller->menu();
        // The controller goes along to popUp, since the local pointer ends with this block;
        // m_openMenu is weak and serves only to hide the menu later.
        controller->menu()->popUp(globalPosition, controller);
    }
}

} // namespace ol
