#include "main_window_pages/recent_partners/RecentPartnerList.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/theme/Theme.h"
#include "foundation/OLIDFormatter.h"
#include "main_window_pages/PageTexts.h"
#include "ui_base/pictures/AccountPictureCache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace ol {

namespace {

using IconType = OLMRURemoteControlItemIconType;

constexpr int LoadedPictureSize = 32;
constexpr int PictureSize = 24;

QRect squareIn(const QRect& area, int side)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, area);
}

QString iconNameOf(IconType type, bool isSelected)
{
    const QString suffix = isSelected ? u"_highlight"_s : QString();
    switch (type) {
    case IconType::Contact:
        return u"account_picture_default_24"_s;
    case IconType::ComputerOnline:
        return u"items/computers/online"_s + suffix;
    case IconType::ComputerOffline:
        return u"items/computers/offline"_s + suffix;
    case IconType::Discovery:
        return u"items/groups/nearby"_s + suffix;
    }
    return {};
}

} // namespace

QString recentPartnerText(const OLMRURemoteControlItem& item)
{
    // A network address has dots, so it is never taken for an identifier.
    const bool isIdentifier = !item.discovery && item.name == QString::number(item.kestridId);
    return isIdentifier ? OLIDFormatter::validateID(item.name) : item.name;
}

/// Asks for a contact's picture by account each time that it paints, so a row cannot show another's.
class RecentPartnerList::RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(RecentPartnerList* list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto item = m_list->items.itemAt(index.row());
        if (!item)
            return;

        const bool isSelected = option.state & QStyle::State_Selected;
        const bool isHovered = option.state & QStyle::State_MouseOver;
        if (isSelected || isHovered) {
            Theme::drawPanel(*painter, option.rect.marginsRemoved({2, 1, 2, 1}), Metric::RowRadius,
                             Theme::color(isSelected ? ColorRole::Selection : ColorRole::Hover, m_list));
        }

        const QRect picture(option.rect.left() + Gap::Tiny, option.rect.top(), PictureSize, option.rect.height());
        paintPicture(*painter, picture, *item, isSelected);

        QRect text = option.rect.adjusted(0, 0, -RowHeight, 0);
        text.setLeft(picture.right() + Gap::Small);
        painter->setPen(Theme::color(ColorRole::Text, m_list));
        painter->drawText(text, Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));

        if (const QRect button = m_list->deleteButtonRect(index.row()); button.isValid() && (isSelected || isHovered))
            icon(u"close"_s).paint(painter, squareIn(button, Metric::SmallIcon));
    }

private:
    void paintPicture(QPainter& painter, const QRect& area, const OLMRURemoteControlItem& item, bool isSelected) const
    {
        const bool isContact = item.iconType == IconType::Contact;
        const QImage image = isContact ? m_list->m_pictures->picture(item.accountId, item.accountPictureURL) : QImage();
        const QRect box = squareIn(area, isContact ? PictureSize : Metric::SmallIcon);
        if (image.isNull())
            icon(iconNameOf(item.iconType, isSelected)).paint(&painter, box);
        else
            paintAccountImage(painter, box.adjusted(1, 1, -1, -1), {.image = image}, m_list->palette());
    }

    RecentPartnerList* const m_list;
};

RecentPartnerList::RecentPartnerList(const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory)
    : OLTableView(L10nGlobal::IDS_MRU_RECENT_PARTNERS)
    , items({{.text = recentPartnerText}})
    , m_pictures(make<AccountPictureCache>(accountPictureLoaderFactory, LoadedPictureSize))
{
    setListModel(&items);
    setItemDelegate(new RowDelegate(this));
    setRowHeight(RowHeight);
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(m_pictures.get(), &AccountPictureCache::pictureLoaded, viewport(), qOverload<>(&QWidget::update));
}

QRect RecentPartnerList::deleteButtonRect(int row) const
{
    const auto item = items.itemAt(row);
    if (!item || item->discovery)
        return {};
    QRect box = visualRect(items.index(row, 0));
    box.setLeft(box.right() + 1 - RowHeight);
    return box;
}

bool RecentPartnerList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (isOnDeleteButton(help->pos())) {
            QToolTip::showText(help->globalPos(), plainToolTip(L10nGlobal::IDS_MRU_REMOVE_ENTRY), this);
            return true;
        }
    }
    return OLTableView::viewportEvent(event);
}

// A row is selected only once its click is complete, since selecting replaces what the user has typed.
void RecentPartnerList::mousePressEvent(QMouseEvent* event)
{
    m_pressedRow = event->button() == Qt::LeftButton ? indexAt(event->pos()).row() : -1;
}

void RecentPartnerList::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = std::exchange(m_pressedRow, -1);
    const auto item = items.itemAt(row);
    if (!item || indexAt(event->pos()).row() != row)
        return;

    if (isOnDeleteButton(event->pos())) {
        deleteAction(*item);
    } else {
        items.selectRows({row});
        singleAction();
    }
}

bool RecentPartnerList::isOnDeleteButton(QPoint position) const
{
    return deleteButtonRect(indexAt(position).row()).contains(position);
}

} // namespace ol
