#pragma once

#include "core_ui/controls/PlainText.h"
#include "core_ui/lists/ListModelBase.h"
#include "foundation/NaturalOrder.h"
#include "foundation/ObservableList.h"

#include <QHash>
#include <QIcon>

#include <optional>

namespace ol {

/// Negative when `left` comes first, zero when neither does.
template <typename T>
using ListComparison = std::function<int(const T& left, const T& right)>;

/// Orders by a key of the item, ascending: texts in natural order, anything else by `<`.
template <typename Key>
auto compareBy(Key key)
{
    return [key](const auto& leftItem, const auto& rightItem) -> int {
        const auto& left = std::invoke(key, leftItem);
        const auto& right = std::invoke(key, rightItem);
        if constexpr (std::same_as<decltype(left), const QString&>)
            return naturalCompare(left, right);
        else
            return left < right ? -1 : right < left ? 1 : 0;
    };
}

/// One column of a ListModel. Text, icon and tooltip are asked only for the rows in view.
template <typename T>
struct ListColumn {
    QString title;
    std::function<QString(const T&)> text;
    std::function<QIcon(const T&)> icon;
    std::function<QString(const T&)> toolTip;
    /// Lets a click on the header sort by this column.
    ListComparison<T> compare;
    /// Makes the cells editable in place; it gets the text when editing ends.
    std::function<void(const T&, const QString&)> edit;
    int width = 0; ///< 0 takes the room that is left.
    Qt::Alignment alignment = Qt::AlignLeft;
    bool isSecondary = false; ///< Drawn in the secondary text colour.
};

/// Filters and sorts a list for an OLTableView, and keeps the selection on its items while they come, go and move.
///
///     ListModel<File> m_files{{
///         {.title = IDS_NAME, .text = &File::name, .compare = compareBy(&File::name)},
///         {.title = IDS_SIZE, .text = sizeText, .compare = compareBy(&File::size), .width = 90},
///     }};
///     m_files.bindContent(viewModel.files);
///     m_view->table->setListModel(&m_files);
///     bindEnabled(m_view->deleteButton, [this] { return m_files.hasSelection(); });
template <typename T>
class ListModel : public ListModelBase {
public:
    explicit ListModel(std::vector<ListColumn<T>> columns, QObject* parent = nullptr)
        : ListModelBase(layoutsOf(columns), parent)
        , m_columns(std::move(columns))
    {
    }

    // The content: follow a list, or give the items by hand.

    void bindContent(const ObservableList<T>& list)
    {
        m_content.cancel();
        m_content = observeList(this, list, [this](const ListChange<T>& change) { apply(change); });
    }

    /// For an `Observable<QList<T>>`, or a function that picks one of several lists.
    void bindContent(Reader<QList<T>> list)
    {
        m_content.cancel();
        m_content = observe(this, std::move(list), [this](const QList<T>& items) { setItems(items); });
    }

    void setItems(QList<T> items) { apply({.inserted = std::move(items), .isReset = true}); }
    void appendItems(QList<T> items) { apply({.index = m_items.size(), .inserted = std::move(items)}); }

    /// How a selected item is found again when the whole list is replaced. By default that is by `==`.
    void setIdentity(std::function<QString(const T&)> identity) { m_identity = std::move(identity); }

    /// For items that hold Observables: rearranges whenever one that the columns or the filter read is set.
    /// It reads every item each time, so it is not for very long lists.
    void followItems()
    {
        observeChanges(
            this, [this] { return readAllItems(); }, [this] { rearrange(); });
    }

    // The arrangement.

    /// Empty shows everything.
    void setFilter(std::function<bool(const T&)> filter)
    {
        m_filter = std::move(filter);
        rearrange();
    }

    /// The order without a sort column, and among items that are equal in it. Later comparisons break ties.
    void setOrder(std::vector<ListComparison<T>> order)
    {
        m_order = std::move(order);
        rearrange();
    }

    /// Comes before every other comparison and is never reversed: what it puts first stays first.
    void setGrouping(ListComparison<T> grouping)
    {
        m_grouping = std::move(grouping);
        rearrange();
    }

    // Rows and their items.

    /// Empty for a row that does not exist, such as -1.
    std::optional<T> itemAt(int row) const
    {
        return row >= 0 && row < count() ? std::optional<T>(at(row)) : std::nullopt;
    }

    QList<T> itemsAt(const std::vector<int>& rows) const
    {
        QList<T> items;
        items.reserve(std::ssize(rows));
        for (const int row : rows)
            items.append(at(row));
        return items;
    }

    QList<T> arrangedItems() const
    {
        return itemsAt(rowsWhere([](const T&) { return true; }));
    }

    template <typename Predicate>
    std::vector<int> rowsWhere(Predicate predicate) const
    {
        std::vector<int> rows;
        for (int row = 0, end = count(); row < end; ++row) {
            if (predicate(at(row)))
                rows.push_back(row);
        }
        return rows;
    }

    /// In the order shown.
    QList<T> selectedItems() const { return itemsAt(selectedRows()); }

    /// The first of them.
    std::optional<T> selectedItem() const
    {
        const std::vector<int> rows = selectedRows();
        return rows.empty() ? std::nullopt : itemAt(rows.front());
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid())
            return {};
        const ListColumn<T>& column = m_columns[size_t(index.column())];
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column.text)
            return column.text(at(index.row()));
        if (role == Qt::DecorationRole && column.icon)
            return column.icon(at(index.row()));
        if (role == Qt::ToolTipRole && column.toolTip)
            return plainToolTip(column.toolTip(at(index.row())));
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        // A copy, since the edit may change the list.
        const T item = at(index.row());
        m_columns[size_t(index.column())].edit(item, value.toString());
        rearrange();
        return true;
    }

private:
    static std::vector<ListColumnLayout> layoutsOf(const std::vector<ListColumn<T>>& columns)
    {
        std::vector<ListColumnLayout> layouts;
        for (const ListColumn<T>& column : columns) {
            layouts.push_back({.title = column.title,
                               .width = column.width,
                               .alignment = column.alignment,
                               .isSecondary = column.isSecondary,
                               .isSortable = bool(column.compare),
                               .isEditable = bool(column.edit)});
        }
        return layouts;
    }

    const T& at(int row) const { return m_items.at(sourceIndex(row)); }
    int sourceCount() const override { return int(m_items.size()); }
    bool accepts(int sourceIndex) const override { return !m_filter || m_filter(m_items.at(sourceIndex)); }

    int compare(int leftSourceIndex, int rightSourceIndex) const override
    {
        const T& left = m_items.at(leftSourceIndex);
        const T& right = m_items.at(rightSourceIndex);
        int order = m_grouping ? m_grouping(left, right) : 0;
        if (order == 0 && sortColumn() >= 0) {
            const ListComparison<T>& byColumn = m_columns[size_t(sortColumn())].compare;
            order = sortOrder() == Qt::AscendingOrder ? byColumn(left, right) : byColumn(right, left);
        }
        for (auto next = m_order.begin(); order == 0 && next != m_order.end(); ++next)
            order = (*next)(left, right);
        return order;
    }

    void apply(const ListChange<T>& change)
    {
        const int index = int(change.index);
        if (change.isReset) {
            const QList<T> old = std::exchange(m_items, change.inserted);
            sourceReplaced(renumberingFrom(old));
        } else if (change.removed.size() == change.inserted.size()) {
            std::ranges::copy(change.inserted, m_items.begin() + index);
            if (!change.inserted.isEmpty())
                rearrange();
        } else {
            removeItems(index, int(change.removed.size()));
            insertItems(index, change.inserted);
        }
        m_itemChanges.notify();
    }

    void removeItems(int index, int count)
    {
        if (count == 0)
            return;
        m_items.remove(index, count);
        sourceRemoved(index, count);
    }

    void insertItems(int index, const QList<T>& items)
    {
        if (items.isEmpty())
            return;
        m_items.append(items);
        std::rotate(m_items.begin() + index, m_items.end() - items.size(), m_items.end());
        sourceInserted(index, int(items.size()));
    }

    Renumbering renumberingFrom(const QList<T>& old) const
    {
        if (m_identity)
            return renumberingByKey(old, m_identity);
        if constexpr (requires(const T& item) { std::to_address(item.get()); })
            return renumberingByKey(old, [](const T& item) { return item.get(); });
        else if constexpr (std::equality_comparable<T>)
            return [this, &old](int index) { return int(m_items.indexOf(old.at(index))); };
        else
            return [](int) { return -1; };
    }

    template <typename KeyOf>
    Renumbering renumberingByKey(const QList<T>& old, KeyOf keyOf) const
    {
        // Built on first use, since most replacements find nothing selected.
        using Indexes = QHash<std::invoke_result_t<KeyOf, const T&>, int>;
        return [this, &old, keyOf, indexes = Indexes()](int index) mutable {
            if (indexes.isEmpty()) {
                for (int next = sourceCount() - 1; next >= 0; --next)
                    indexes.insert(keyOf(m_items.at(next)), next);
            }
            return indexes.value(keyOf(old.at(index)), -1);
        };
    }

    bool readAllItems() const
    {
        m_itemChanges.noteRead();
        for (int index = 0; index < sourceCount(); ++index) {
            if (!accepts(index))
                continue;
            compare(index, index);
            for (const ListColumn<T>& column : m_columns) {
                if (column.text)
                    column.text(m_items.at(index));
                if (column.icon)
                    column.icon(m_items.at(index));
            }
        }
        return true;
    }

    const std::vector<ListColumn<T>> m_columns;
    QList<T> m_items;
    std::function<bool(const T&)> m_filter;
    std::function<QString(const T&)> m_identity;
    ListComparison<T> m_grouping;
    std::vector<ListComparison<T>> m_order;
    Subscription m_content;
    Trackable m_itemChanges;
};

} // namespace ol
