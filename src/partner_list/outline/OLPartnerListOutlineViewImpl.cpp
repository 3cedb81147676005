#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"

#include "core_ui/controls/Keys.h"
#include "core_ui/desktop/Timer.h"
#include "core_ui/theme/Theme.h"
#include "partner_list/outline/OLPLTableCellViews.h"
#include "partner_list/outline/OutlineTexts.h"
#include "partner_list/outline/PartnerRowDelegate.h"
#include "partner_list/outline/PartnerTreeModel.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

namespace ol {
namespace {

using namespace std::chrono_literals;

constexpr int RowInset = Gap::Small;
constexpr int DisclosureWidth = 28;
constexpr auto EditingSuspension = 500ms;
constexpr auto ControlClickDelay = 100ms;

/// The row numbers that lead to a row. They order as the rows do.
QVarLengthArray<int, 4> pathOf(QModelIndex index)
{
    QVarLengthArray<int, 4> path;
    for (; index.isValid(); index = index.parent())
        path.insert(path.cbegin(), index.row());
    return path;
}

void sortInRowOrder(QModelIndexList& rows)
{
    std::ranges::sort(rows, [](const auto& left, const auto& right) { return pathOf(left) < pathOf(right); });
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

} // namespace

OLPartnerListOutlineViewImpl::OLPartnerListOutlineViewImpl(QWidget* parent)
    : QTreeView(parent)
{
    setAccessibleName(L10nGlobal::IDS_PL_OUTLINE_NAME);
    setItemDelegate(new PartnerRowDelegate(this));
    setFrameShape(NoFrame);
    setHeaderHidden(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformRowHeights(true);
    setEditTriggers(SelectedClicked | EditKeyPressed);
    viewport()->setAttribute(Qt::WA_Hover);
    // To Qt every row is as wide as the view; `frameOfCell` does the indenting.
    setIndentation(0);
    setRootIsDecorated(false);
}

OLPartnerListOutlineViewImpl::~OLPartnerListOutlineViewImpl() = default;

int OLPartnerListOutlineViewImpl::numberOfRows() const
{
    int count = 0;
    for (QModelIndex index = indexOfRow(0); index.isValid(); index = indexBelow(index))
        ++count;
    return count;
}

QModelIndex OLPartnerListOutlineViewImpl::indexOfRow(int row) const
{
    QModelIndex index = model() && row >= 0 ? model()->index(0, 0) : QModelIndex();
    for (; row > 0 && index.isValid(); --row)
        index = indexBelow(index);
    return index;
}

QRect OLPartnerListOutlineViewImpl::rectOfRow(int row) const
{
    return visualRect(indexOfRow(row)).translated(viewport()->pos());
}

int OLPartnerListOutlineViewImpl::mouseOverRow() const
{
    int row = -1;
    for (auto index = m_mousePosition ? indexAt(*m_mousePosition) : QModelIndex(); index.isValid(); ++row)
        index = indexAbove(index);
    return row;
}

int OLPartnerListOutlineViewImpl::contentHeight() const
{
    return numberOfRows() * rectOfRow(0).height();
}

bool OLPartnerListOutlineViewImpl::hasRow(const QModelIndex& index) const
{
    const QModelIndex group = index.parent();
    return index.isValid() && (!group.isValid() || (isExpanded(group) && hasRow(group)));
}

OLPartnerListOutlineViewImpl::Cell OLPartnerListOutlineViewImpl::cellAt(const QModelIndex& index)
{
    const Item item = PartnerTreeModel::itemAt(index);
    if (!item)
        return nullptr;
    if (Cell kept = m_cells.value(item.get()))
        return kept;
    Cell cell = newCell(item);
    if (cell)
        m_cells.insert(item.get(), cell);
    return cell;
}

void OLPartnerListOutlineViewImpl::releaseCells()
{
    m_cells.clear();
    viewport()->update();
}

void OLPartnerListOutlineViewImpl::releaseCellsOutOfView()
{
    decltype(m_cells) inView;
    for (QModelIndex index = indexAt({0, 0}); index.isValid() && visualRect(index).top() < viewport()->height();
         index = indexBelow(index)) {
        const OLPLItemViewModel* item = PartnerTreeModel::itemAt(index).get();
        if (Cell cell = m_cells.value(item))
            inView.insert(item, std::move(cell));
    }
    m_cells.swap(inView);
}

QRect OLPartnerListOutlineViewImpl::frameOfCell(const QModelIndex& index) const
{
    int level = int(pathOf(index).size()) - 1;
    if (level > 0 && !model()->hasChildren(index))
        --level;
    const int left = RowInset + level * m_indentationPerLevel + (itemsExpandable() ? DisclosureWidth : Gap::Small);
    return visualRect(index).adjusted(left, 0, -RowInset, 0);
}

QRect OLPartnerListOutlineViewImpl::disclosureRect(const QModelIndex& index) const
{
    if (!itemsExpandable() || !index.isValid() || !model()->hasChildren(index))
        return {};
    const QRect frame = frameOfCell(index);
    return {frame.left() - DisclosureWidth, frame.top(), DisclosureWidth - Gap::Tiny, frame.height()};
}

void OLPartnerListOutlineViewImpl::setIndentationPerLevel(int indentation)
{
    m_indentationPerLevel = indentation;
    viewport()->update();
}

void OLPartnerListOutlineViewImpl::setShowsDisclosureArrows(bool shows)
{
    setItemsExpandable(shows);
    viewport()->update();
}

QModelIndexList OLPartnerListOutlineViewImpl::selectedRows() const
{
    QModelIndexList rows = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    sortInRowOrder(rows);
    return rows;
}

OLPLItems OLPartnerListOutlineViewImpl::selectedItems() const
{
    OLPLItems items;
    std::ranges::transform(selectedRows(), std::back_inserter(items), PartnerTreeModel::itemAt);
    return items;
}

void OLPartnerListOutlineViewImpl::selectRows(QModelIndexList rows)
{
    sortInRowOrder(rows);
    if (selectionMode() == SingleSelection && rows.size() > 1)
        rows.resize(1);
    if (rows == selectedRows())
        return;

    // Qt compares every old range with every new one, so neighbours are joined.
    QItemSelection selection;
    for (auto first = rows.cbegin(); first != rows.cend();) {
        auto last = first;
        while (last + 1 != rows.cend() && last[1] == last->siblingAtRow(last->row() + 1))
            ++last;
        selection.select(*first, *last);
        first = last + 1;
    }
    if (!rows.isEmpty() && !rows.contains(currentIndex()))
        selectionModel()->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void OLPartnerListOutlineViewImpl::selectRowAtMouseLocationAndShowPopup()
{
    if (m_mousePosition)
        rightMouseDown(*m_mousePosition);
}

void OLPartnerListOutlineViewImpl::editRow(const QModelIndex& index)
{
    if (!index.isValid() || state() == EditingState)
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index);
    edit(index, AllEditTriggers, nullptr);
}

void OLPartnerListOutlineViewImpl::closeOrphanedEditor()
{
    if (state() != EditingState || hasRow(m_editedRow))
        return;
    if (m_editedRow.isValid()) {
        closeEditor(indexWidget(m_editedRow), QAbstractItemDelegate::NoHint);
        return;
    }
    // Qt lets go of an editor without a row while it lays out, but goes on believing that it is editing.
    const bool hadFocus = isAncestorOf(window()->focusWidget());
    doItemsLayout();
    setState(NoState);
    if (hadFocus)
        setFocus();
}

bool OLPartnerListOutlineViewImpl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (editTriggers().testAnyFlag(trigger)) {
        const Cell cell = cellAt(index);
        if (!cell || !cell->textFieldEditable())
            return false;
        m_editedRow = index;
    }
    return QTreeView::edit(index, trigger, event);
}

void OLPartnerListOutlineViewImpl::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    releaseCellsOutOfView();
}

void OLPartnerListOutlineViewImpl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const QRect row = visualRect(index);
    const QRect panel = row.adjusted(RowInset, 0, -RowInset, 0);
    const bool isSelected = selectionModel()->isSelected(index);
    if (isSelected || (m_mousePosition && row.contains(*m_mousePosition))) {
        const ColorRole fill = isSelected ? ColorRole::Selection : ColorRole::Hover;
        Theme::drawPanel(*painter, panel, Metric::RowRadius, Theme::color(fill, option.palette));
    }
    if (m_dropTarget == index || (index == currentIndex() && Theme::showsFocusRing(this)))
        Theme::drawFocusRing(*painter, panel, option.palette, Metric::RowRadius);

    QStyleOptionViewItem part = option;
    part.rect = disclosureRect(index);
    if (part.rect.isValid()) {
        part.state = QStyle::State_Enabled | QStyle::State_Children;
        part.state.setFlag(QStyle::State_Open, isExpanded(index));
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &part, painter);
    }
    part.rect = frameOfCell(index);
    part.state.setFlag(QStyle::State_Selected, isSelected);
    itemDelegate()->paint(painter, part, index);
}

bool OLPartnerListOutlineViewImpl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
        setMousePosition(static_cast<QHoverEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave)
        setMousePosition(std::nullopt);
    return QTreeView::viewportEvent(event);
}

void OLPartnerListOutlineViewImpl::setMousePosition(std::optional<QPoint> position)
{
    const auto rowAt = [this](const std::optional<QPoint>& point) { return point ? indexAt(*point) : QModelIndex(); };
    if (rowAt(std::exchange(m_mousePosition, position)) != rowAt(position))
        viewport()->update();
}

void OLPartnerListOutlineViewImpl::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // The hover mark stays under the mouse, so it must not be scrolled along with the pixels.
    if (m_mousePosition)
        viewport()->update();
}

void OLPartnerListOutlineViewImpl::mousePressEvent(QMouseEvent* event)
{
    m_ownsPress = pressPartOfRow(*event);
    if (!m_ownsPress)
        QTreeView::mousePressEvent(event);
}

void OLPartnerListOutlineViewImpl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_ownsPress || event->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(event);
}

void OLPartnerListOutlineViewImpl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!std::exchange(m_ownsPress, false))
        QTreeView::mouseReleaseEvent(event);
}

void OLPartnerListOutlineViewImpl::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_ownsPress = pressPartOfRow(*event);
    if (m_ownsPress)
        return;
    const QPersistentModelIndex index = indexAt(event->position().toPoint());
    QTreeView::mouseDoubleClickEvent(event);
    // Its release is not a click on a selected row, which would start renaming.
    m_ownsPress = true;
    if (selectionModel()->isSelected(index))
        doubleAction();
}

/// Handles the presses that do not select. A right click arrives as a context-menu event besides.
bool OLPartnerListOutlineViewImpl::pressPartOfRow(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return true;
    const QPoint position = event.position().toPoint();
    if (event.modifiers() & Qt::MetaModifier) {
        dispatchAfter(this, ControlClickDelay, [this, position] { rightMouseDown(position); });
        return true;
    }
    const QModelIndex index = indexAt(position);
    if (disclosureRect(index).contains(position)) {
        setExpanded(index, !isExpanded(index));
        return true;
    }
    const Cell cell = cellAt(index);
    if (cell && !cell->menuButtonHidden(selectionModel()->isSelected(index))
        && PartnerRowDelegate::menuButtonRect(frameOfCell(index)).contains(position)) {
        setMousePosition(position);
        cell->openMenu();
        return true;
    }
    return false;
}

void OLPartnerListOutlineViewImpl::keyPressEvent(QKeyEvent* event)
{
    if (isReturn(*event) && state() == EditingState)
        return;
    // In a dialog Return belongs to the default button.
    if (isReturn(*event) && returnIsDoubleAction && selectionModel()->isSelected(currentIndex()))
        doubleAction();
    else
        QTreeView::keyPressEvent(event);
}

void OLPartnerListOutlineViewImpl::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        rightMouseDown(event->pos());
    } else if (currentIndex().isValid()) {
        scrollTo(currentIndex());
        rightMouseDown(visualRect(currentIndex()).center());
    }
}

void OLPartnerListOutlineViewImpl::rightMouseDown(const QPoint& position)
{
    activateWindow();
    setFocus(Qt::MouseFocusReason);
    const QPersistentModelIndex index = indexAt(position);
    const Cell cell = cellAt(index);
    if (!cell)
        return;

    cell->isEditingSuspended = true;
    dispatchAfter(cell.get(), EditingSuspension, [suspended = cell.get()] { suspended->isEditingSuspended = false; });
    // This trigger opens no editor, but calls off the one that a click just before has scheduled.
    QTreeView::edit(index, CurrentChanged, nullptr);

    selectRowForPopover(index);
    if (const OLPLItems items = selectedItems(); !items.empty())
        showContextMenuCallback(items, viewport()->mapToGlobal(position));
}

void OLPartnerListOutlineViewImpl::selectRowForPopover(const QModelIndex& index)
{
    if (!selectionModel()->isSelected(index))
        selectRows({index});
}

} // namespace ol
