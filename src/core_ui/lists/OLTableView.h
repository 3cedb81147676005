#pragma once

#include "core_ui/lists/ListModelBase.h"
#include "foundation/Callback.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <memory>

namespace ol {

class OLMenu;

/// The table, or with one untitled column the list, that shows a ListModel. It selects whole rows, one
/// at a time unless `setSelectionMode(ExtendedSelection)`; the header shows when a column has a title.
class OLTableView : public QTableView {
    Q_OBJECT

public:
    explicit OLTableView(const QString& accessibleName, const QString& emptyText = {}, QWidget* parent = nullptr);

    /// The model is not taken over, and may go first.
    void setListModel(ListModelBase* model);
    ListModelBase* listModel() const { return m_model; }

    /// Shown while there are no rows: say so, and say what to do.
    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString& text);
    void setRowHeight(int height);

    /// A right click opens it and leaves the selection alone.
    void setContextMenu(std::shared_ptr<OLMenu> menu);
    /// The row of the last right click or double action, wherever it has moved since; -1 when that
    /// was beside the rows or the item has gone.
    int clickedRow() const { return m_clicked.row(); }
    /// The selection when the clicked row is part of it, else that row alone.
    std::vector<int> clickedRows() const;

    /// Opens the editor of an editable cell.
    void editCell(int row, int column = 0);
    bool isEditing() const { return state() == EditingState; }
    /// Writes what was typed and closes the editor.
    void endEditing();
    void scrollToSelection();

    /// A row was double-clicked, or Return pressed on it.
    Callback<void(int row)> doubleAction;

    void doItemsLayout() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void catchUpWithLayout();
    void showSort();

    QPointer<ListModelBase> m_model;
    QString m_emptyText;
    std::shared_ptr<OLMenu> m_contextMenu;
    QPersistentModelIndex m_clicked;
    QTimer m_layoutPause;
    bool m_isLayoutOverdue = false;
};

} // namespace ol
