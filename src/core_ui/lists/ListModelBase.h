#pragma once

#include "foundation/Observation.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>

#include <functional>
#include <vector>

namespace ol {

/// How a view lays out one column.
struct ListColumnLayout {
    QString title;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool isSecondary = false;
    bool isSortable = false;
    bool isEditable = false;
};

/// The part of ListModel that does not depend on the item type: which items are shown, in which order,
/// and which are selected. A *row* counts shown items; a *source index* counts the items of the list.
class ListModelBase : public QAbstractTableModel {
    Q_OBJECT

public:
    const std::vector<ListColumnLayout>& columnLayouts() const { return m_layouts; }
    /// Shared with the view.
    QItemSelectionModel* selectionModel() { return &m_selectionModel; }

    /// The number of rows. Reading it is noted by `observe`.
    int count() const;
    int sourceIndex(int row) const { return m_rows[size_t(row)]; }
    /// -1 for an item that is filtered out.
    int rowOfSourceIndex(int sourceIndex) const;

    /// Reading the selection, in any form, is noted by `observe`. Both lists ascend.
    std::vector<int> selectedRows() const;
    std::vector<int> selectedSourceIndexes() const;
    bool hasSelection() const;
    void selectRows(std::vector<int> rows);

    /// -1 while no column decides the order.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    /// Filters, sorts and draws again, after the items or what the filter reads have changed.
    void rearrange();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void sortChanged();

protected:
    ListModelBase(std::vector<ListColumnLayout> layouts, QObject* parent);

    /// Gives an item's new source index from its old one, or -1 when it has gone.
    using Renumbering = std::function<int(int)>;

    virtual int sourceCount() const = 0;
    virtual bool accepts(int sourceIndex) const = 0;
    /// Negative, zero or positive. Equal items keep the order of the list.
    virtual int compare(int leftSourceIndex, int rightSourceIndex) const = 0;

    void sourceInserted(int first, int count);
    void sourceRemoved(int first, int count);
    void sourceReplaced(const Renumbering& renumber);

private:
    bool precedes(int left, int right) const;
    std::vector<int> arranged(int first, int count) const;
    void changeRows(const Renumbering& renumber, const std::function<void()>& change);
    std::vector<int> rowsOfSourceIndexes(std::vector<int> indexes) const;
    std::vector<int> rowsInSelection() const;
    QItemSelection selectionOf(std::vector<int> rows) const;

    std::vector<ListColumnLayout> m_layouts;
    std::vector<int> m_rows;
    QItemSelectionModel m_selectionModel{this};
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    Trackable m_rowChanges;
    Trackable m_selectionChanges;
};

} // namespace ol
