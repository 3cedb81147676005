/*
 * Paints the backgrounds and marks of item views and their headers: item highlights, tree
 * branches, drop indicators and header sections. A view asks for one row in several pieces, so
 * drawItemPanel and drawBranch share drawHighlight, which works out the outline of the whole row
 * and clips it to the piece at hand. Nothing is kept between calls; what to paint follows from the
 * option and the view's current state.
 */
#include "core_ui/theme/style/Painting.h"
#include "core_ui/theme/style/Style.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace ol {

using namespace painting;

namespace {

/// The columns across which a view selects as one, or null if it selects cell by cell.
const QHeaderView* rowHeaderOf(const QAbstractItemView* view)
{
    if (!view || view->selectionBehavior() != QAbstractItemView::SelectRows)
        return nullptr;
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->header();
    // A view that is neither tree nor table, such as a list, ends up with null and is highlighted
    // by the item's own rectangle.
    const auto* table = qobject_cast<const QTableView*>(view);
    return table ? table->horizontalHeader() : nullptr;
}

bool showsFocus(const QStyleOption& option, const QAbstractItemView* view, bool wholeRow)
{
    // In a combo box's list the selection is all the focus there is.
    if (!view || !Theme::showsFocusRing(view) || view->window()->windowType() == Qt::Popup)
        return false;
    if (!wholeRow)
        return option.state & QStyle::State_HasFocus;
    // Compares only the vertical position, so the pieces of the current row match whatever their
    // column. An invalid index has a null rectangle with its top at 0, which would match a row at
    // the top of the viewport without the isValid() check.
    return view->visualRect(view->currentIndex()).top() == option.rect.top() && view->currentIndex().isValid();
}

/// A row is painted in pieces, so each piece draws its share of one rounded shape.
void drawHighlight(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    const QHeaderView* header = rowHeaderOf(view);
    const bool selected = option.state & QStyle::State_Selected;
    // Hover hints that an item can be picked, so a view without selection does not show it.
    const bool hovered = isHovered(option) && (!view || view->selectionMode() != QAbstractItemView::NoSelection);
    const bool focused = showsFocus(option, view, header != nullptr);
    if (!selected && !hovered && !focused)
        return;

    QRect shape = option.rect;
    if (header) {
        // The row in viewport coordinates: a header 300 long and scrolled by 40 gives a shape from
        // -40 to 259. The rounded ends therefore fall at the ends of the row and not at each cell.
        shape = QStyle::visualRect(option.direction, view->viewport()->rect(),
                                   QRect(-header->offset(), shape.top(), header->length(), shape.height()));
    }
    // Selection wins over hover. With focus alone the color stays invalid, and only the border has
    // one.
    QColor fill;
    if (selected || hovered)
        fill = colorOf(selected ? ColorRole::Selection : ColorRole::Hover, option);

    painter.save();
    // Keeps this piece from painting over its neighbours, as the shape is wider than the piece.
    painter.setClipRect(option.rect, Qt::IntersectClip);
    Theme::drawPanel(painter, shape, Metric::RowRadius, fill, focused ? colorOf(ColorRole::Accent, option) : QColor());
    painter.restore();
}

} // namespace

void Style::drawItemPanel(const QStyleOptionViewItem& option, QPainter& painter, const QWidget* widget)
{
    if (option.backgroundBrush.style() != Qt::NoBrush)
        painter.fillRect(option.rect, option.backgroundBrush);
    drawHighlight(option, painter, widget);
}

void Style::drawBranch(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    // The branch area lies outside the item's cell, so without this the highlight of a row would
    // stop short of its indentation.
    if (rowHeaderOf(qobject_cast<const QAbstractItemView*>(widget)))
        drawHighlight(option, painter, widget);
    if (!option.state.testFlag(State_Children))
        return;
    const bool leftToRight = option.direction == Qt::LeftToRight;
    const Qt::ArrowType closed = leftToRight ? Qt::RightArrow : Qt::LeftArrow;
    drawChevron(painter, option.rect.translated(leftToRight ? Gap::Tiny : -Gap::Tiny, 0),
                option.state & State_Open ? Qt::DownArrow : closed, colorOf(ColorRole::SecondaryText, option));
}

void Style::drawDropIndicator(const QStyleOption& option, QPainter& painter)
{
    if (option.rect.isNull())
        return;
    if (option.rect.height() == 0)
        painter.fillRect(option.rect.adjusted(0, -1, 0, 1), colorOf(ColorRole::Accent, option));
    else
        Theme::drawFocusRing(painter, option.rect, option.palette, Metric::RowRadius);
}

void Style::drawHeaderSection(const QStyleOption& option, QPainter& painter)
{
    const QRect& rect = option.rect;
    painter.fillRect(rect, option.palette.base());
    if (isHovered(option) && qstyleoption_cast<const QStyleOptionHeader*>(&option))
        painter.fillRect(rect, veil(option, 0.04));
    // Leaves one pixel of the section: the bottom row in a horizontal header, the right column in
    // a vertical one.
    painter.fillRect(option.state & State_Horizontal ? rect.adjusted(0, rect.height() - 1, 0, 0)
                                                     : rect.adjusted(rect.width() - 1, 0, 0, 0),
                     colorOf(ColorRole::Border, option));
}

} // namespace ol
