/*
 * Mirrors a tree of items as sorted nodes, and shows their changes to the views in batches. A
 * watch on each group marks its node stale, and the first mark queues applyPendingChanges. That
 * call walks down from the root, lets replaceChildren rebuild the stale groups, and wraps it all
 * in one change of layout, carrying the persistent indexes over by item. An index holds the bare
 * address of its node, so an ordinary index must not be kept across such a change.
 */
#include "partner_list/outline/PartnerTreeModel.h"

#include "foundation/MainQueue.h"
#include "partner_list/outline/OLPartnerListOutlineViewItemSortDescriptor.h"
#include "partner_list/outline/OutlineTexts.h"

#include <QSet>

#include <algorithm>

namespace ol {

struct PartnerTreeModel::Node {
    Item item;
    Node* parent = nullptr;
    /// The root has none.
    std::optional<OLPartnerListOutlineViewItemSortDescriptor> order;
    // The place among the parent's children. Indexes are made from it, so replaceChildren has to
    // renumber after each change.
    int row = 0;
    bool isLeaf = false;
    /// `children` no longer mirrors the item's.
    bool isStale = false;
    // Held by pointer because indexes, m_nodes and the watches refer to nodes by address, which
    // must stay the same while this vector is sorted.
    std::vector<std::unique_ptr<Node>> children;
    Subscription watch;
};

PartnerTreeModel::PartnerTreeModel()
    : m_root(std::make_unique<Node>())
{
}

PartnerTreeModel::~PartnerTreeModel() = default;

void PartnerTreeModel::setRoot(const Item& root)
{
    m_root->watch.cancel();
    m_root->item = root;
    if (root)
        watchChildren(*m_root);
    // Marked even for a null root: its list of children counts as empty, and that clears the rows.
    m_root->isStale = m_hasPendingChanges = true;
    applyPendingChanges();
}

void PartnerTreeModel::applyPendingChanges()
{
    // A queued call may arrive after setRoot or rearrangeObjects has done the work. It finds the
    // flag down and leaves.
    if (!std::exchange(m_hasPendingChanges, false))
        return;

    Q_EMIT layoutAboutToBeChanged();
    // Read after the signal, since views may store further persistent indexes in answer to it.
    // Items are remembered instead of nodes because update may free the nodes.
    const QModelIndexList before = persistentIndexList();
    OLPLItems items;
    std::ranges::transform(before, std::back_inserter(items), itemAt);

    update(*m_root, std::exchange(m_rearrangesAll, false));

    QModelIndexList after;
    // An item that has gone yields an invalid index, and its persistent index becomes invalid with
    // it.
    for (const Item& item : items)
        after.append(treeNodeForItem(item));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
    rowsDidChange();
}

void PartnerTreeModel::rearrangeObjects()
{
    m_rearrangesAll = m_hasPendingChanges = true;
    applyPendingChanges();
}

void PartnerTreeModel::rearrange(const Item& item)
{
    // An item without a row leads to the root, which has no order, so nothing is marked. Any other
    // node has a parent to mark.
    const Node& node = nodeAt(treeNodeForItem(item));
    if (node.order && !node.order->stillDescribes(*item))
        markStale(*node.parent);
}

PartnerTreeModel::Item PartnerTreeModel::itemAt(const QModelIndex& index)
{
    return index.isValid() ? static_cast<const Node*>(index.constInternalPointer())->item : nullptr;
}

QModelIndex PartnerTreeModel::treeNodeForItem(const Item& item) const
{
    if (!item)
        return {};
    const Node* found = nullptr;
    for (auto [candidate, end] = m_nodes.equal_range(item->selectionIdentifer); candidate != end; ++candidate) {
        // Kept as second best: if the item itself does not turn up, a node with the same
        // identifier stands in for it.
        found = *candidate;
        if (found->item == item)
            break;
    }
    return found ? createIndex(found->row, 0, found) : QModelIndex();
}

QModelIndex PartnerTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const auto& children = nodeAt(parent).children;
    if (column != 0 || row < 0 || row >= std::ssize(children))
        return {};
    return createIndex(row, 0, children[size_t(row)].get());
}

QModelIndex PartnerTreeModel::parent(const QModelIndex& child) const
{
    const Node* parent = nodeAt(child).parent;
    // The root is known to views only as the invalid index, so its direct children report no
    // parent.
    return parent && parent != m_root.get() ? createIndex(parent->row, 0, parent) : QModelIndex();
}

int PartnerTreeModel::rowCount(const QModelIndex& parent) const
{
    return int(nodeAt(parent).children.size());
}

bool PartnerTreeModel::hasChildren(const QModelIndex& parent) const
{
    // A group says yes even while it is empty. Only the root is judged by the rows it has.
    return parent.isValid() ? !nodeAt(parent).isLeaf : !m_root->children.empty();
}

QVariant PartnerTreeModel::data(const QModelIndex& index, int role) const
{
    const Item item = itemAt(index);
    if (item && role == Qt::DisplayRole)
        return item->outlineValue().displayString.value_or(QString());
    if (item && item->itemIsLeaf && role == Qt::AccessibleDescriptionRole)
        return QString(item->isOnline() ? L10nGlobal::IDS_PL_OUTLINE_ONLINE : L10nGlobal::IDS_PL_OUTLINE_OFFLINE);
    return {};
}

Qt::ItemFlags PartnerTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    // Whether a row may be edited or dragged is asked when somebody tries.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    const Node& node = nodeAt(index);
    flags.setFlag(Qt::ItemIsSelectable, node.item->isSelectable);
    flags.setFlag(Qt::ItemNeverHasChildren, node.isLeaf);
    return flags;
}

PartnerTreeModel::Node& PartnerTreeModel::nodeAt(const QModelIndex& index) const
{
    return index.isValid() ? *static_cast<Node*>(index.internalPointer()) : *m_root;
}

void PartnerTreeModel::watchChildren(Node& node)
{
    node.isStale = true;
    // The callback refers to this very node, so forget has to cancel the watch before the node is
    // freed.
    node.watch = observeChanges(this, node.item->visibleChildren, [this, &node] { markStale(node); });
}

void PartnerTreeModel::markStale(Node& node)
{
    node.isStale = true;
    // If three groups change in one turn, the first raises the flag and queues the call, and the
    // other two only mark themselves.
    if (!std::exchange(m_hasPendingChanges, true))
        dispatchAsync(this, &PartnerTreeModel::applyPendingChanges);
}

void PartnerTreeModel::update(Node& node, bool evenIfFresh)
{
    // The exchange stands first so that a forced pass clears the mark too. New groups arrive
    // marked, and the loop below fills them in the same pass.
    if (std::exchange(node.isStale, false) || evenIfFresh)
        replaceChildren(node);
    for (const auto& child : node.children) {
        if (!child->isLeaf)
            update(*child, evenIfFresh);
    }
}

/// Keeps the nodes that are still in their place, so that only the newcomers need sorting.
void PartnerTreeModel::replaceChildren(Node& node)
{
    const QList<Item> wanted = node.item ? node.item->visibleChildren() : QList<Item>();
    QSet<const OLPLItemViewModel*> missing;
    missing.reserve(wanted.size());
    for (const Item& item : wanted)
        missing.insert(item.get());

    auto& children = node.children;
    // Say A and C are shown, A, B and C are wanted, and C has a new name. A stays, C is forgotten,
    // and B and C are left in `missing` to get new nodes.
    for (auto& child : children) {
        if (missing.contains(child->item.get()) && child->order->stillDescribes(*child->item)) {
            missing.remove(child->item.get());
        } else {
            forget(*child);
            child.reset();
        }
    }
    std::erase(children, nullptr);

    const auto keptCount = std::ssize(children);
    for (const Item& item : wanted) {
        // remove() succeeds once for each item, so one that is listed twice gets a single row.
        // Null items are passed over.
        if (item && missing.remove(item.get()))
            children.push_back(newNode(item, node));
    }
    const auto comesFirst = [](const auto& left, const auto& right) { return *left->order < *right->order; };
    // The kept nodes are still in order among themselves. With 500 kept and 3 new, only the 3 are
    // sorted before the merge, which puts kept nodes ahead of equal newcomers.
    std::stable_sort(children.begin() + keptCount, children.end(), comesFirst);
    std::inplace_merge(children.begin(), children.begin() + keptCount, children.end(), comesFirst);

    for (int row = 0; const auto& child : children)
        child->row = row++;
}

std::unique_ptr<PartnerTreeModel::Node> PartnerTreeModel::newNode(const Item& item, Node& parent)
{
    auto node = std::make_unique<Node>();
    node->item = item;
    node->parent = &parent;
    node->order.emplace(*item);
    node->isLeaf = item->itemIsLeaf;
    if (!node->isLeaf)
        watchChildren(*node);
    m_nodes.insert(item->selectionIdentifer, node.get());
    return node;
}

void PartnerTreeModel::forget(Node& node)
{
    node.watch.cancel();
    // Finds the entry by the key that newNode stored it under, so the identifier must not change
    // while the node lives.
    m_nodes.remove(node.item->selectionIdentifer, &node);
    for (const auto& child : node.children)
        forget(*child);
}

} // namespace ol
