#pragma once

#include "foundation/Callback.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QAbstractItemModel>
#include <QMultiHash>

#include <memory>

namespace ol {

/// The sorted rows of a tree of items.
///
/// The changes of one turn of the event loop are shown together, as one change of layout. So a search through many
/// groups costs the view one pass, and an item that moves to another group keeps its selection and its editor.
class PartnerTreeModel : public QAbstractItemModel {
public:
    using Item = std::shared_ptr<OLPLItemViewModel>;

    PartnerTreeModel();
    ~PartnerTreeModel() override;

    /// Shows its children at once.
    void setRoot(const Item& root);
    /// Shows now what would be shown on the next turn.
    void applyPendingChanges();
    /// Sorts every group anew.
    void rearrangeObjects();
    /// Moves the item to its place if its name or type has changed.
    void rearrange(const Item& item);

    static Item itemAt(const QModelIndex& index);
    /// The row of the item, or of another with its identifier. Invalid if there is none.
    QModelIndex treeNodeForItem(const Item& item) const;

    /// Called after each change of the rows. Those that went have left the selection without a signal.
    Callback<void()> rowsDidChange;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node;

    Node& nodeAt(const QModelIndex& index) const;
    void watchChildren(Node& node);
    void markStale(Node& node);
    void update(Node& node, bool evenIfFresh);
    void replaceChildren(Node& node);
    std::unique_ptr<Node> newNode(const Item& item, Node& parent);
    void forget(Node& node);

    std::unique_ptr<Node> m_root;
    QMultiHash<OLPLItemIdentifier, Node*> m_nodes;
    bool m_hasPendingChanges = false;
    bool m_rearrangesAll = false;
};

} // namespace ol
