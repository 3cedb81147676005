#pragma once

#include "core_ui/theme/Roles.h"
#include "foundation/Callback.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QHash>
#include <QTreeView>

#include <memory>
#include <optional>

namespace ol {

class OLPLBaseTableCellView;
class OLPartnerListDragAndDropHandler;
struct DraggingInfo;

/// The tree view of the partner list, for a `PartnerTreeModel`.
class OLPartnerListOutlineViewImpl : public QTreeView {
    Q_OBJECT

public:
    using Item = std::shared_ptr<OLPLItemViewModel>;
    using Cell = std::shared_ptr<OLPLBaseTableCellView>;

    static constexpr int rowHeight = Metric::RowHeight;

    explicit OLPartnerListOutlineViewImpl(QWidget* parent = nullptr);
    ~OLPartnerListOutlineViewImpl() override;

    /// Makes the cell of a row that comes into view.
    Callback<Cell(const Item&)> newCell;
    /// A menu is wanted for the selected rows.
    Callback<void(const OLPLItems& items, const QPoint& globalPosition)> showContextMenuCallback;
    /// A selected row was double-clicked, or Return was pressed on it.
    Callback<void()> doubleAction;
    bool returnIsDoubleAction = false;

    // Rows are counted from the top, through the open groups.
    int numberOfRows() const;
    QModelIndex indexOfRow(int row) const;
    /// In the outline's own coordinates. Empty if there is no such row.
    QRect rectOfRow(int row) const;
    /// -1 for none.
    int mouseOverRow() const;
    int contentHeight() const;
    /// Whether every group around it is open.
    bool hasRow(const QModelIndex& index) const;

    /// Made on demand, and kept while the row is in view.
    Cell cellAt(const QModelIndex& index);
    void releaseCells();
    /// In the viewport. A leaf lines up with the name of its group.
    QRect frameOfCell(const QModelIndex& index) const;
    int indentationPerLevel() const { return m_indentationPerLevel; }
    void setIndentationPerLevel(int indentation);
    void setShowsDisclosureArrows(bool shows);

    /// In row order, whatever the order of the clicks was.
    QModelIndexList selectedRows() const;
    OLPLItems selectedItems() const;
    /// Replaces the selection. The rows are given in any order.
    void selectRows(QModelIndexList rows);
    void selectRowAtMouseLocationAndShowPopup();

    /// Does nothing to a row that is not editable.
    void editRow(const QModelIndex& index);
    /// Drops the editor, and what was typed, if its row has gone.
    void closeOrphanedEditor();

    void setDragAndDropHandler(std::weak_ptr<OLPartnerListDragAndDropHandler> handler);
    /// What a drop at this place in the viewport does. Gives the action that was taken.
    Qt::DropAction drop(const DraggingInfo& info, const QPoint& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

    void startDrag(Qt::DropActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct DropTarget {
        QModelIndex index;
        Qt::DropAction action = Qt::IgnoreAction;
    };

    QRect disclosureRect(const QModelIndex& index) const;
    void releaseCellsOutOfView();
    void setMousePosition(std::optional<QPoint> position);
    bool pressPartOfRow(const QMouseEvent& event);
    void rightMouseDown(const QPoint& position);
    void selectRowForPopover(const QModelIndex& index);
    DraggingInfo infoOf(const QDropEvent& event) const;
    DropTarget dropTargetAt(const DraggingInfo& info, const QPoint& position) const;
    void showDropTarget(const QModelIndex& index);

    QHash<const OLPLItemViewModel*, Cell> m_cells;
    int m_indentationPerLevel = Gap::Large;
    std::optional<QPoint> m_mousePosition;
    /// The press of the button that is down was not for the tree view, so neither are its moves and its release.
    bool m_ownsPress = false;
    QPersistentModelIndex m_editedRow;
    std::weak_ptr<OLPartnerListDragAndDropHandler> m_dragAndDropHandler;
    QPersistentModelIndex m_dropTarget;
};

} // namespace ol
