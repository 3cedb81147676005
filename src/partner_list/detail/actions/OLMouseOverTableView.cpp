/*
 * Shows a short list of commands and reports a click, Return or Space on a row through one action
 * callback. A delegate hands each item's icon, title and accessible description to the shared row
 * painter, whose height also sets the height of the whole list. Mouse events on the viewport keep
 * hoveredRow up to date, but the hover itself paints nothing here: a row is emphasized when it is
 * selected.
 */
#include "partner_list/detail/actions/OLMouseOverTableView.h"

#include "core_ui/controls/Keys.h"
#include "core_ui/theme/Theme.h"
#include "partner_list/detail/actions/OLPartnerListPopoverActionItemRowView.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace ol {

namespace {

using RowView = OLPartnerListPopoverActionItemRowView;

class OLPartnerListPopoverActionTableCellView : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, RowView::height()}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const RowView row{.icon = index.data(Qt::DecorationRole).value<QIcon>(),
                          .title = index.data().toString(),
                          .subtitle = index.data(Qt::AccessibleDescriptionRole).toString(),
                          .isEmphasized = option.state.testFlag(QStyle::State_Selected),
                          .showsFocusRing =
                              option.state.testFlag(QStyle::State_HasFocus) && Theme::showsFocusRing(option.widget)};
        row.paint(*painter, option.rect, option.palette);
    }
};

} // namespace

OLMouseOverTableView::OLMouseOverTableView(const QString& accessibleName, QWidget* parent)
    : QListWidget(parent)
{
    setAccessibleName(accessibleName);
    setItemDelegate(new OLPartnerListPopoverActionTableCellView(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without tracking, move events come only while a button is held, and hoveredRow would not
    // follow the pointer.
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);

    connect(this, &QListWidget::clicked, this, [this](const QModelIndex& index) { action(index.row()); });
}

void OLMouseOverTableView::reset()
{
    // Clearing the list resets its model and ends up here, where the old hovered row no longer
    // stands for an item.
    QListWidget::reset();
    setHoveredRow(-1);
    updateGeometry();
}

void OLMouseOverTableView::rowsInserted(const QModelIndex& parent, int first, int last)
{
    QListWidget::rowsInserted(parent, first, last);
    updateGeometry();
}

QSize OLMouseOverTableView::sizeHint() const
{
    // Three rows ask for three times the row height, and an empty list for none, so there is
    // nothing to scroll.
    return {QListWidget::sizeHint().width(), count() * RowView::height()};
}

QSize OLMouseOverTableView::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

bool OLMouseOverTableView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // Off the rows indexAt gives an invalid index, whose row is -1, the same value that Leave
        // sets.
        setHoveredRow(indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
        break;
    case QEvent::Leave:
        setHoveredRow(-1);
        break;
    case QEvent::MouseButtonPress:
        // Presses of other buttons stop here, so they do not change the selection.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        break;
    default:
        break;
    }
    return QListWidget::viewportEvent(event);
}

void OLMouseOverTableView::keyPressEvent(QKeyEvent* event)
{
    // Return and Space are kept from the base class even when they do nothing. Holding one down
    // runs the action once, as the repeats are dropped.
    if (!isReturn(*event) && event->key() != Qt::Key_Space)
        QListWidget::keyPressEvent(event);
    else if (currentRow() >= 0 && !event->isAutoRepeat())
        action(currentRow());
}

void OLMouseOverTableView::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    // With the pointer still on a row, the selection stays as that row's highlight.
    if (hoveredRow() < 0)
        clearSelection();
}

void OLMouseOverTableView::setHoveredRow(int row)
{
    // Moves within one row do not set the observable again.
    if (row != hoveredRow())
        hoveredRow.set(row);
}

} // namespace ol
