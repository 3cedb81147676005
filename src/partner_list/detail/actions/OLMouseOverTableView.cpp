#include "partner_list/detail/actions/OLMouseOverTableView.h"

#include "core_ui/assets/IconContext.h"
#include "core_ui/theme/Theme.h"
#include "partner_list/detail/EventFilters.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ol {

namespace {

int lineHeight(TypeStyle style)
{
    return QFontMetrics(Theme::font(style)).height();
}

int rowHeight()
{
    return lineHeight(TypeStyle::Strong) + lineHeight(TypeStyle::Small) + 2 * Gap::Small;
}

/// A selected row is emphasised whether or not the table has the focus.
class OLPartnerListPopoverActionTableCellView : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, rowHeight()}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        if (option.state & QStyle::State_Selected) {
            Theme::drawPanel(*painter, option.rect, Metric::ControlRadius,
                             Theme::color(ColorRole::Selection, option.palette));
        }
        if (option.state & QStyle::State_HasFocus && Theme::showsFocusRing(option.widget))
            Theme::drawFocusRing(*painter, option.rect, option.palette);

        QRect rest = option.rect.adjusted(Gap::Medium, 0, -Gap::Medium, 0);
        if (const auto icon = index.data(Qt::DecorationRole).value<QIcon>(); !icon.isNull()) {
            const IconContext context(option.palette);
            icon.paint(painter, {rest.left(), rest.center().y() - Metric::Icon / 2 + 1, Metric::Icon, Metric::Icon});
            rest.setLeft(rest.left() + Metric::Icon + Gap::Medium);
        }

        const auto drawLine = [&](const QString& text, TypeStyle style, ColorRole role, Qt::Alignment alignment) {
            painter->setFont(Theme::font(style));
            painter->setPen(Theme::color(role, option.palette));
            painter->drawText(rest.adjusted(0, Gap::Small, 0, -Gap::Small), int(alignment | Qt::TextSingleLine),
                              painter->fontMetrics().elidedText(text, Qt::ElideRight, rest.width()));
        };
        const QString subtitle = index.data(Qt::AccessibleDescriptionRole).toString();
        drawLine(index.data().toString(), TypeStyle::Strong, ColorRole::Text,
                 subtitle.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop);
        drawLine(subtitle, TypeStyle::Small, ColorRole::SecondaryText, Qt::AlignBottom);
        painter->restore();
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
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);

    connect(this, &QListWidget::clicked, this, [this](const QModelIndex& index) { action(index.row()); });
}

void OLMouseOverTableView::reset()
{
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
    return {QListWidget::sizeHint().width(), count() * rowHeight()};
}

QSize OLMouseOverTableView::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

bool OLMouseOverTableView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        setHoveredRow(indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
        break;
    case QEvent::Leave:
        setHoveredRow(-1);
        break;
    case QEvent::MouseButtonPress:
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
    if (!isReturn(*event) && event->key() != Qt::Key_Space)
        QListWidget::keyPressEvent(event);
    else if (currentRow() >= 0 && !event->isAutoRepeat())
        action(currentRow());
}

void OLMouseOverTableView::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    if (hoveredRow() < 0)
        clearSelection();
}

void OLMouseOverTableView::setHoveredRow(int row)
{
    if (row != hoveredRow())
        hoveredRow.set(row);
}

} // namespace ol
