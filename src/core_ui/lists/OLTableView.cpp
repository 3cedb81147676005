/*
 * Shows a ListModelBase as a table of whole rows, with its own cell drawing, a text for an empty
 * list and a brake on the layout of long ones. setListModel ties the table to the model, its
 * shared selection and its columns. A header click only asks the model to sort; the indicator
 * follows from the model's sortChanged signal. Input handlers record the cell concerned in
 * m_clicked before an action or menu runs, so that clickedRows can tell which rows are meant.
 * Layout requests pass through doItemsLayout, which may put them off until catchUpWithLayout.
 */
#include "core_ui/lists/OLTableView.h"

#include "core_ui/controls/Keys.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/theme/Theme.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <optional>

namespace ol {

namespace {

// Above this many rows, each layout starts a pause, and layouts requested during the pause wait
// for its end.
constexpr int LongListRowCount = 1000;
constexpr std::chrono::milliseconds LongListLayoutPause(50);

/// Knows the row under the pointer. A table itself would light only the cell.
class RowHover : public QObject {
public:
    explicit RowHover(QTableView* table)
        : m_table(table)
    {
        table->viewport()->installEventFilter(this);
    }

    // Compares only the height, so the cells of a row answer alike wherever the pointer is across
    // it. Without a pointer position nothing is lit.
    bool isOver(const QRect& cell) const { return m_y && *m_y >= cell.top() && *m_y <= cell.bottom(); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
            moveTo(static_cast<QHoverEvent*>(event)->position().toPoint().y());
        else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave)
            moveTo(std::nullopt);
        // The filter only watches; the viewport still gets the event.
        return false;
    }

private:
    int row() const { return m_y ? m_table->rowAt(*m_y) : -1; }

    void moveTo(std::optional<int> y)
    {
        // The row is derived from m_y, so it is read before and after the change. Movement within
        // one row repaints nothing, and leaving the table counts as row -1.
        const int before = row();
        m_y = y;
        if (row() != before)
            m_table->viewport()->update();
    }

    QTableView* const m_table;
    std::optional<int> m_y;
};

/// Draws a cell in its column's colour role and alignment, on one line.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QTableView* table)
        : QStyledItemDelegate(table)
        , m_hover(table)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cast is unchecked, so the table's model must be a ListModelBase itself and not a
        // proxy around one.
        const auto* model = static_cast<const ListModelBase*>(index.model());
        const ListColumnLayout& layout = model->columnLayouts()[size_t(index.column())];
        const bool isEnabled = option.state & QStyle::State_Enabled;
        QStyleOptionViewItem panel = option;
        // Replaces Qt's hover state, which is set for a single cell, so that the panel lights up
        // across the row.
        panel.state.setFlag(QStyle::State_MouseOver, m_hover.isOver(option.rect));
        option.widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, option.widget);
        QRect box = option.rect.adjusted(Gap::Small, 0, -Gap::Small, 0);

        if (const auto icon = index.data(Qt::DecorationRole).value<QIcon>(); !icon.isNull()) {
            const int side = option.decorationSize.width();
            icon.paint(painter, QRect(box.left(), box.top(), side, box.height()), Qt::AlignCenter,
                       isEnabled ? QIcon::Normal : QIcon::Disabled);
            // Text starts after the icon; a cell without an icon leaves no gap for one.
            box.setLeft(box.left() + side + Gap::Small);
        }

        const ColorRole role = layout.isSecondary ? ColorRole::SecondaryText : ColorRole::Text;
        // A line break would start a second line, which the row has no room for.
        const QString text = index.data().toString().replace(u'\n', u' ');
        painter->setFont(option.font);
        painter->setPen(Theme::color(isEnabled ? role : ColorRole::TertiaryText, option.palette));
        painter->drawText(box, (layout.alignment | Qt::AlignVCenter).toInt(),
                          option.fontMetrics.elidedText(text, option.textElideMode, box.width()));
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The editor covers the whole cell, where the default would give it only the text's part.
        editor->setGeometry(option.rect);
    }

private:
    RowHover m_hover;
};

} // namespace

OLTableView::OLTableView(const QString& accessibleName, const QString& emptyText, QWidget* parent)
    : QTableView(parent)
    , m_emptyText(emptyText)
{
    setAccessibleName(accessibleName);
    setItemDelegate(new CellDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setIconSize({Metric::SmallIcon, Metric::SmallIcon});
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setRowHeight(Metric::RowHeight);

    m_layoutPause.setSingleShot(true);
    m_layoutPause.callOnTimeout(this, &OLTableView::catchUpWithLayout);

    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    // A table would select the column that is pressed.
    disconnect(header, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, this, nullptr);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        // Clicks on one column alternate: ascending first, then descending, then ascending again.
        // Another column starts ascending.
        const bool reverses = column == m_model->sortColumn() && m_model->sortOrder() == Qt::AscendingOrder;
        m_model->sort(column, reverses ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void OLTableView::setListModel(ListModelBase* model)
{
    // The previous model would otherwise go on moving this header's indicator, and setting the
    // same model twice would connect it twice.
    if (m_model)
        disconnect(m_model, &ListModelBase::sortChanged, this, &OLTableView::showSort);
    m_model = model;
    setModel(model);
    if (!model)
        return;

    // Must follow setModel, which installs a new selection model of its own. From here on the view
    // and the model share one selection.
    setSelectionModel(model->selectionModel());
    QHeaderView* header = horizontalHeader();
    const auto& layouts = model->columnLayouts();
    for (int column = 0; column < std::ssize(layouts); ++column) {
        const int width = layouts[size_t(column)].width;
        // Stretched columns divide the room that is left and cannot be dragged; a column with a
        // width starts at it and can be.
        header->setSectionResizeMode(column, width > 0 ? QHeaderView::Interactive : QHeaderView::Stretch);
        if (width > 0)
            header->resizeSection(column, width);
    }
    header->setHidden(std::ranges::all_of(layouts, &QString::isEmpty, &ListColumnLayout::title));
    // Clicks are enabled for the header as a whole, so one on an unsortable column still reaches
    // sort(), which refuses it.
    header->setSectionsClickable(std::ranges::any_of(layouts, &ListColumnLayout::isSortable));
    connect(model, &ListModelBase::sortChanged, this, &OLTableView::showSort);
    // The model may have been sorted before it came here.
    showSort();
}

void OLTableView::setEmptyText(const QString& text)
{
    m_emptyText = text;
    viewport()->update();
}

void OLTableView::setRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

void OLTableView::setContextMenu(std::shared_ptr<OLMenu> menu)
{
    m_contextMenu = std::move(menu);
}

std::vector<int> OLTableView::clickedRows() const
{
    if (!m_model || !m_clicked.isValid())
        return {};
    // A click inside the selection means the whole selection, one outside it only its own row.
    // With rows 2 and 3 selected, clicking 3 gives 2 and 3, while clicking 5 gives just 5.
    return selectionModel()->isSelected(m_clicked) ? m_model->selectedRows() : std::vector{clickedRow()};
}

void OLTableView::editCell(int row, int column)
{
    if (!m_model)
        return;
    const QModelIndex cell = m_model->index(row, column);
    // An invalid cell has no flags, so a row or column that does not exist ends here too.
    if (!(cell.flags() & Qt::ItemIsEditable) || isPersistentEditorOpen(cell))
        return;
    endEditing();
    setCurrentIndex(cell);
    scrollTo(cell);
    edit(cell, AllEditTriggers, nullptr);
}

void OLTableView::endEditing()
{
    // indexWidget also returns the open editor of a cell. The text is committed first, since
    // closing alone would drop it.
    if (QWidget* editor = isEditing() ? indexWidget(currentIndex()) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void OLTableView::scrollToSelection()
{
    // Selected rows ascend, so this is the topmost one.
    if (m_model && m_model->hasSelection())
        scrollTo(m_model->index(m_model->selectedRows().front(), 0));
}

/// A long list that is pouring in would otherwise spend most of its time being drawn.
void OLTableView::doItemsLayout()
{
    // With 5000 rows, a layout at 0 ms starts a pause of 50 ms. Requests at 10 and 30 ms only set
    // this flag, and one layout at 50 ms serves both and starts the next pause.
    m_isLayoutOverdue = m_layoutPause.isActive();
    if (m_isLayoutOverdue)
        return;
    QTableView::doItemsLayout();
    if (m_model && m_model->rowCount() > LongListRowCount)
        m_layoutPause.start(LongListLayoutPause);
}

void OLTableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Scrolling needs current row positions. The first call runs a layout that Qt has queued, but
    // a pause may put that off again, so the second forces it.
    executeDelayedItemsLayout();
    catchUpWithLayout();
    QTableView::scrollTo(index, hint);
}

void OLTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);

    // Painted after the base class, so that the text or ring lies on top of the cells.
    QPainter painter(viewport());
    if (!m_model || m_model->rowCount() == 0) {
        painter.setPen(Theme::color(ColorRole::TertiaryText, this));
        painter.drawText(viewport()->rect().adjusted(Gap::Window, 0, -Gap::Window, 0),
                         Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        if (Theme::showsFocusRing(this))
            Theme::drawFocusRing(painter, viewport()->rect(), palette());
    } else if (m_clicked.isValid() && m_contextMenu && m_contextMenu->isVisible()) {
        // The row that the menu belongs to need not be selected, so a ring marks it while the menu
        // is open.
        const QRect row(0, rowViewportPosition(clickedRow()), viewport()->width(), rowHeight(clickedRow()));
        Theme::drawFocusRing(painter, row, palette(), Metric::RowRadius);
    }
}

void OLTableView::mousePressEvent(QMouseEvent* event)
{
    // The base class would select the row under a right click; the menu works on m_clicked and
    // leaves the selection alone.
    if (event->button() != Qt::RightButton)
        QTableView::mousePressEvent(event);
}

void OLTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_clicked = indexAt(event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
    if (m_clicked.isValid() && !isEditing())
        doubleAction(clickedRow());
}

void OLTableView::keyPressEvent(QKeyEvent* event)
{
    // The current cell can lie outside the selection, and then Return goes to the base class, as
    // it does during editing. Setting m_clicked makes clickedRows answer as it would for the
    // mouse.
    if (isReturn(*event) && doubleAction && !isEditing() && m_model && selectionModel()->isSelected(currentIndex())) {
        m_clicked = currentIndex();
        doubleAction(clickedRow());
    } else {
        QTableView::keyPressEvent(event);
    }
}

void OLTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    // A menu key has no cell under a pointer, so the current cell stands in and the menu opens at
    // its centre. A click below the last row gives an invalid index, for which clickedRows is
    // empty.
    m_clicked = byKeyboard ? currentIndex() : indexAt(event->pos());
    const QPoint position = byKeyboard ? viewport()->mapToGlobal(visualRect(m_clicked).center()) : event->globalPos();
    if (!m_contextMenu || !m_contextMenu->popUp(position))
        return;

    // Draws the ring now and removes it when the menu hides. The connection ends after one use, or
    // each opening would add another to the same menu.
    viewport()->update();
    connect(m_contextMenu.get(), &QMenu::aboutToHide, viewport(), qOverload<>(&QWidget::update),
            Qt::SingleShotConnection);
}

void OLTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // An empty table's focus ring runs around the whole viewport, so all of it is repainted.
    viewport()->update();
}

void OLTableView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

/// The focus ring spans the row, while Qt would repaint only the cell.
void OLTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
}

void OLTableView::catchUpWithLayout()
{
    // Stopped first, or doItemsLayout would find the pause still running and put the layout off
    // again.
    m_layoutPause.stop();
    if (m_isLayoutOverdue)
        doItemsLayout();
}

void OLTableView::showSort()
{
    // Taken from the model and not from the click, so a refused sort brings the old indicator
    // back; column -1 hides it.
    horizontalHeader()->setSortIndicatorShown(m_model->sortColumn() >= 0);
    horizontalHeader()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

} // namespace ol
