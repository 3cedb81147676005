#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "foundation/Observable.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "view_models/partner_list/outline/OLPLTreeViewModel.h"

#include <QModelIndex>
#include <QSet>

#include <memory>

namespace ol {

class AccountPictureCache;
class OLAccountPictureLoaderFactory;
class OLMenu;
class OLPLBaseTableCellView;
class OLPLContextMenuViewControllerFactory;
class OLPartnerListDragAndDropHandler;
class OLPartnerListOutlineViewImpl;
class PartnerTreeModel;

namespace ui {
struct OLPartnerListOutlineView;
}

class OLPartnerListOutlineViewDelegate {
public:
    virtual ~OLPartnerListOutlineViewDelegate() = default;

    /// A row was double-clicked, or Return was pressed on it in an editable outline.
    virtual void outlineViewDidReceiveDoubleAction() = 0;
    /// The items are in row order.
    virtual void outlineViewDidSelectItems(const OLPLItems& items) = 0;
};

/// Shows a tree of the partner list, and keeps its selection through searches and changes of the data source.
class OLPartnerListOutlineViewController : public OLViewController,
                                           public OLPLSelectionMediatorDelegate,
                                           public OLPLTreeDelegate {
public:
    using Item = std::shared_ptr<OLPLItemViewModel>;

    /// Without a menu factory there are no context menus and no menu buttons.
    OLPartnerListOutlineViewController(
        std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
        const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
        std::shared_ptr<OLPLContextMenuViewControllerFactory> plContextMenuViewControllerFactory,
        bool outlineViewEditable);
    ~OLPartnerListOutlineViewController() override;

    Observable<std::shared_ptr<OLPLTreeViewModel>> dataSource;
    Observable<QString> searchText;
    Observable<bool> shouldShowOutlineCellForItems{true};
    std::weak_ptr<OLPartnerListOutlineViewDelegate> partnerListOutlineViewDelegate;

    // Set these before the view is loaded.
    bool useMenuButtons = false;
    std::shared_ptr<OLPartnerListDragAndDropHandler> dragAndDropHandler;

    /// Loads the view.
    OLPartnerListOutlineViewImpl* outlineView();
    bool isOutlineViewEditable() const { return m_isEditable; }

    void reloadData();
    void rearrangeObjects();
    void editSelectedRow();
    /// Rows are counted from the top, through the open groups. Null if there is no such row.
    Item itemAtRow(int row);

    /// In row order.
    OLPLItems selectedItems() const;
    /// Opens the groups around the item, scrolls to it and selects it alone. False if it has no row.
    bool selectItem(const Item& item);
    /// Acts on a later turn of the event loop, so that an item that is being added has its row.
    void selectPLItemWithIdentifier(const std::optional<OLPLItemIdentifier>& identifier) override;

    /// The saved selection. It outlasts searches and changes of the data source.
    const QSet<OLPLItemIdentifier>& selectionIds() const { return m_selectionIds; }
    void preserveSelection();
    void restoreSelection(bool clearsSavedSelection);

    void restoreExpansionState() override;
    void expandAllItems();
    /// Null stands for every row. An item opens or closes only if its `isExpanded` says so.
    void expandItem(const Item& item, bool expandChildren);
    void collapseItem(const Item& item, bool collapseChildren);

protected:
    void didConstruct() override;
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void dataSourceChanged(const std::shared_ptr<OLPLTreeViewModel>& newDataSource);
    void showDataSource();
    void searchTextChanged(const QString& text);
    void didFilter();
    void rowsDidChange();
    void outlineViewSelectionDidChange();
    void saveSelection(const OLPLItems& items);
    void deselectHiddenRows();
    void setExpanded(const QModelIndex& index, bool expanded);
    void setBranchExpanded(const QModelIndex& index, bool expanded, bool withChildren);
    void showEmptyState();
    QModelIndex buddyNodeByExpandingPathToBuddyItem(const Item& item);
    std::shared_ptr<OLPLBaseTableCellView> newTableCellView(const Item& item);
    bool shouldDisplayMenuForItem(const Item& item) const;
    bool shouldDisplayMenuForRows(const OLPLItems& items) const;
    void displayMenuForEvent(const OLPLItems& items, const QPoint& globalPosition);

    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
    const std::shared_ptr<AccountPictureCache> m_pictures;
    const std::shared_ptr<OLPLContextMenuViewControllerFactory> m_contextMenuFactory;
    const bool m_isEditable;
    const std::shared_ptr<PartnerTreeModel> m_treeModel;
    std::unique_ptr<ui::OLPartnerListOutlineView> m_view;

    std::shared_ptr<OLPLTreeViewModel> m_shownDataSource;
    Subscription m_rootWatch;
    QSet<OLPLItemIdentifier> m_selectionIds;
    OLPLItems m_reportedItems;
    /// What happens to the selection now is not the user's doing, and leaves the saved one alone.
    bool m_keepsSavedSelection = false;
    /// From a change of the search text until the data source has answered.
    bool m_isFiltering = false;
    std::weak_ptr<OLMenu> m_openMenu;
};

} // namespace ol
