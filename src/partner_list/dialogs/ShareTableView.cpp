#include "partner_list/dialogs/ShareTableView.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/theme/Theme.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ol {

namespace {

QRect popUpRect(const QRect& cell)
{
    return cell.adjusted(0, Gap::Tiny, -Gap::Small, -Gap::Tiny);
}

class PopUpDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        option.widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);

        const QRect box = popUpRect(option.rect);
        Theme::drawPanel(*painter, box, Metric::ControlRadius, Theme::color(ColorRole::Surface, option.palette),
                         Theme::color(ColorRole::Border, option.palette));

        const QRect arrow(box.right() - Gap::Tiny - Metric::Icon, box.top(), Metric::Icon, box.height());
        icon(u"arrow_drop_down"_s).paint(painter, arrow);

        const QRect text(QPoint(box.left() + Gap::Small, box.top()), arrow.bottomLeft());
        painter->setFont(option.font);
        painter->setPen(Theme::color(ColorRole::Text, option.palette));
        painter->drawText(text, Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    }
};

} // namespace

ShareTableView::ShareTableView()
    : OLTableView(L10nGlobal::IDS_SHARE_GROUP_ACCOUNTS, L10nGlobal::IDS_SHARE_GROUP_EMPTY)
{
    setSelectionMode(ExtendedSelection);
    setRowHeight(Metric::ControlHeight + Gap::Small);
    setItemDelegateForColumn(permissionColumn, new PopUpDelegate(this));
}

void ShareTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !event->modifiers() && index.column() == permissionColumn)
        openPermissionsOf(index);
    else
        OLTableView::mousePressEvent(event);
}

void ShareTableView::keyPressEvent(QKeyEvent* event)
{
    const QKeyCombination key = event->keyCombination();
    const bool opens = key == QKeyCombination(Qt::Key_Space) || key == QKeyCombination(Qt::Key_F4)
                       || key == (Qt::AltModifier | Qt::Key_Down);
    if (opens && currentIndex().isValid())
        openPermissionsOf(currentIndex().siblingAtColumn(permissionColumn));
    else
        OLTableView::keyPressEvent(event);
}

void ShareTableView::openPermissionsOf(const QModelIndex& index)
{
    scrollTo(index);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    openPermissions(index.row(), viewport()->mapToGlobal(popUpRect(visualRect(index)).bottomLeft()));
}

} // namespace ol
