/*
 * Maintains m_rows, the source indexes of the shown items in display order, and carries the
 * selection and Qt's persistent indexes along with their items. A derived class changes its own
 * list first and then reports it through sourceInserted, sourceRemoved or sourceReplaced. Each of
 * these hands changeRows a renumbering from old to new source indexes and a step that updates
 * m_rows. The filter and the order come from the accepts and compare overrides, and observers hear
 * of new rows and selections through two Trackables.
 */
#include "core_ui/lists/ListModelBase.h"

#include <algorithm>

namespace ol {

namespace {

void sortUnique(std::vector<int>& rows)
{
    if (!std::ranges::is_sorted(rows))
        std::ranges::sort(rows);
    // std::unique drops only neighbouring duplicates, so it relies on the sort: 3, 1, 3 becomes 1,
    // 3, 3 and then 1, 3.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

} // namespace

ListModelBase::ListModelBase(std::vector<ListColumnLayout> layouts, QObject* parent)
    : QAbstractTableModel(parent)
    , m_layouts(std::move(layouts))
{
    // Reports selection changes made by a view or by selectRows; changeRows blocks this signal and
    // notifies by itself.
    connect(&m_selectionModel, &QItemSelectionModel::selectionChanged, this, [this] { m_selectionChanges.notify(); });
}

int ListModelBase::count() const
{
    m_rowChanges.noteRead();
    return rowCount();
}

int ListModelBase::rowOfSourceIndex(int sourceIndex) const
{
    const auto found = std::ranges::find(m_rows, sourceIndex);
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

std::vector<int> ListModelBase::selectedRows() const
{
    m_selectionChanges.noteRead();
    return rowsInSelection();
}

std::vector<int> ListModelBase::selectedSourceIndexes() const
{
    std::vector<int> indexes = selectedRows();
    for (int& index : indexes)
        index = sourceIndex(index);
    // Rows ascend, but under a sort their source indexes may not: rows 0 and 1 of m_rows {4, 2}
    // give 4, 2 and need this second sort.
    std::ranges::sort(indexes);
    return indexes;
}

bool ListModelBase::hasSelection() const
{
    m_selectionChanges.noteRead();
    return m_selectionModel.hasSelection();
}

void ListModelBase::selectRows(std::vector<int> rows)
{
    std::erase_if(rows, [this](int row) { return row < 0 || row >= rowCount(); });
    // NoUpdate moves the current cell without touching the selection, which the next call replaces
    // as a whole. With no valid row left, the current cell stays and the selection is cleared.
    if (!rows.empty())
        m_selectionModel.setCurrentIndex(index(std::ranges::min(rows), 0), QItemSelectionModel::NoUpdate);
    m_selectionModel.select(selectionOf(std::move(rows)), QItemSelectionModel::ClearAndSelect);
}

void ListModelBase::sort(int column, Qt::SortOrder order)
{
    const bool isSortable = column >= 0 && column < columnCount() && m_layouts[size_t(column)].isSortable;
    if (isSortable || column == -1) {
        m_sortColumn = column;
        m_sortOrder = order;
        rearrange();
    }
    // Emitted even for a refused column: QHeaderView moves its indicator on a click by itself, and
    // the listener puts it back to the order in force.
    Q_EMIT sortChanged();
}

void ListModelBase::rearrange()
{
    // Source indexes stay as they are, so selected items keep their selection in their new rows.
    // An item that the filter now rejects has no row and leaves the selection.
    sourceReplaced([](int index) { return index; });
}

int ListModelBase::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListModelBase::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_layouts.size());
}

QVariant ListModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const ListColumnLayout& layout = m_layouts[size_t(section)];
    if (role == Qt::DisplayRole)
        return layout.title;
    if (role == Qt::TextAlignmentRole)
        return (layout.alignment | Qt::AlignVCenter).toInt();
    return {};
}

Qt::ItemFlags ListModelBase::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
    return flags.setFlag(Qt::ItemIsEditable, m_layouts[size_t(index.column())].isEditable);
}

/// Each new item finds its place by bisection, so a list that arrives in batches costs about one sort.
void ListModelBase::sourceInserted(int first, int count)
{
    // With 2 items inserted at 3, index 2 stays 2 and index 3 becomes 5.
    const auto renumber = [=](int index) { return index < first ? index : index + count; };
    changeRows(renumber, [&] {
        // The list has already grown, so equality means an append, which moves no existing index.
        if (first + count < sourceCount())
            std::ranges::transform(m_rows, m_rows.begin(), renumber);

        const std::vector<int> added = arranged(first, count);
        m_rows.resize(m_rows.size() + added.size());
        // Merges from the back within m_rows, so no waiting row is overwritten. If 10, 30 meet the
        // added 20, 40, then 40 goes to the last slot, 30 moves up one and 20 takes its place.
        auto unmergedEnd = m_rows.end() - std::ssize(added);
        auto merged = m_rows.end();
        for (auto next = added.rbegin(); next != added.rend(); ++next) {
            const auto place = std::upper_bound(m_rows.begin(), unmergedEnd, *next,
                                                [this](int left, int right) { return precedes(left, right); });
            merged = std::move_backward(place, unmergedEnd, merged);
            *--merged = *next;
            unmergedEnd = place;
        }
    });
}

void ListModelBase::sourceRemoved(int first, int count)
{
    // With 2 items removed at 3, index 2 stays 2, indexes 3 and 4 become -1, and 5 becomes 3.
    const auto renumber = [=](int index) { return index < first ? index : index < first + count ? -1 : index - count; };
    changeRows(renumber, [&] {
        // The remaining rows keep their relative order, so nothing is compared or sorted.
        std::ranges::transform(m_rows, m_rows.begin(), renumber);
        std::erase(m_rows, -1);
    });
}

void ListModelBase::sourceReplaced(const Renumbering& renumber)
{
    changeRows(renumber, [this] { m_rows = arranged(0, sourceCount()); });
}

bool ListModelBase::precedes(int left, int right) const
{
    const int order = compare(left, right);
    // The source index breaks ties, so two different items never rank equal, and bisection and
    // sorting agree on one order.
    return order != 0 ? order < 0 : left < right;
}

std::vector<int> ListModelBase::arranged(int first, int count) const
{
    std::vector<int> indexes;
    for (int index = first; index < first + count; ++index) {
        if (accepts(index))
            indexes.push_back(index);
    }
    // A merge sort needs the fewest comparisons, and they are what costs.
    std::ranges::stable_sort(indexes, [this](int left, int right) { return precedes(left, right); });
    return indexes;
}

/// Every change is one layout change, however many places it touches. The selection is set aside
/// meanwhile: Qt would carry it over with a persistent index for each selected row.
void ListModelBase::changeRows(const Renumbering& renumber, const std::function<void()>& change)
{
    std::vector<int> selected = rowsInSelection();
    const bool hadSelection = !selected.empty();
    if (hadSelection) {
        // Cleared before the layout signal, to which the selection model reacts, and silently, so
        // that nobody is told of a selection that is empty only for now.
        const QSignalBlocker quiet(m_selectionModel);
        m_selectionModel.clearSelection();
    }
    Q_EMIT layoutAboutToBeChanged({}, VerticalSortHint);

    // Read after the signal, since its receivers may create persistent indexes in response.
    const QModelIndexList tracked = persistentIndexList();
    std::vector<int> trackedRows;
    std::ranges::transform(tracked, std::back_inserter(trackedRows), &QModelIndex::row);
    // Looks up old rows in m_rows, so both lists must be translated before change() rewrites it.
    const auto newSourceIndex = [&](int oldRow) { return renumber(sourceIndex(oldRow)); };
    std::ranges::transform(trackedRows, trackedRows.begin(), newSourceIndex);
    std::ranges::transform(selected, selected.begin(), newSourceIndex);

    change();

    trackedRows = rowsOfSourceIndexes(std::move(trackedRows));
    QModelIndexList moved;
    for (qsizetype i = 0; i < tracked.size(); ++i)
        moved.append(index(trackedRows[size_t(i)], tracked[i].column()));
    changePersistentIndexList(tracked, moved);
    selected = rowsOfSourceIndexes(std::move(selected));
    std::erase(selected, -1);
    Q_EMIT layoutChanged({}, VerticalSortHint);

    if (!selected.empty()) {
        const QSignalBlocker quiet(m_selectionModel);
        m_selectionModel.select(selectionOf(selected), QItemSelectionModel::Select);
    }
    // Needed even if the same items remain selected, as their rows or contents may differ.
    // Observers are told only now, when rows and selection agree again.
    if (hadSelection)
        m_selectionChanges.notify();
    m_rowChanges.notify();
}

/// A few are searched for; for many, a table keeps the work linear. -1 stays -1.
std::vector<int> ListModelBase::rowsOfSourceIndexes(std::vector<int> indexes) const
{
    constexpr size_t Few = 8;
    std::vector<int> table;
    if (indexes.size() > Few) {
        // Sized by the whole list, as it is looked up by source index; hidden items keep -1.
        table.assign(size_t(sourceCount()), -1);
        for (size_t row = 0; row < m_rows.size(); ++row)
            table[size_t(m_rows[row])] = int(row);
    }
    for (int& index : indexes) {
        if (index >= 0)
            index = table.empty() ? rowOfSourceIndex(index) : table[size_t(index)];
    }
    return indexes;
}

std::vector<int> ListModelBase::rowsInSelection() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : m_selectionModel.selection()) {
        for (int row = range.top(), last = range.bottom(); row <= last; ++row)
            rows.push_back(row);
    }
    // The ranges need not ascend, and one row can lie in several of them.
    sortUnique(rows);
    return rows;
}

QItemSelection ListModelBase::selectionOf(std::vector<int> rows) const
{
    sortUnique(rows);
    QItemSelection selection;
    // Joins neighbouring rows into one range over the full width: 2, 3, 4, 7 gives 2 to 4 and 7.
    // The rows must exist, so callers drop -1 first.
    for (size_t first = 0; first < rows.size();) {
        size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        selection.append(QItemSelectionRange(index(rows[first], 0), index(rows[last], columnCount() - 1)));
        first = last + 1;
    }
    return selection;
}

} // namespace ol
