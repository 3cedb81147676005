/*
 * Turns one partner-list item into what its row shows: the kind of cell, the text colour, the
 * picture, and whether the text can be edited or a menu button appears. The contact cell also
 * receives an account and picture URL from its item, keeps both, and looks the image up in a
 * shared cache on each paint. The readAppearance methods read the observables behind the look, so
 * an observable that painting starts to use has to be read there too.
 */
#include "partner_list/outline/OLPLTableCellViews.h"

#include "core_ui/controls/OLAccountImageView.h"
#include "partner_list/outline/ItemIcons.h"
#include "ui_base/pictures/AccountPictureCache.h"

#include <QStyle>

namespace ol {

CellKind cellKindOf(OLPLItemType type)
{
    using enum OLPLItemType;
    switch (type) {
    case Contact:
    case NearbyContact:
    case ContactInvitation:
    case SuggestedContact:
    case CompanyMember:
        return CellKind::Contact;
    case RecentGroup:
    case NearbyGroup:
    case AttributeGroup:
    case InvitationGroup:
    case SuggestionGroup:
    case OfflineGroup:
    case AlertGroup:
    case Group:
    case SearchResultGroup:
        return CellKind::Group;
    // Types not listed above, and values added to the enum later, get the generic cell with a
    // status icon.
    default:
        return CellKind::Generic;
    }
}

OLPLBaseTableCellView::OLPLBaseTableCellView(std::shared_ptr<OLPLItemViewModel> shownItem)
    : item(std::move(shownItem))
{
}

bool OLPLBaseTableCellView::menuButtonHidden(bool emphasized) const
{
    // openMenu() calls the callback without a check, so the button must stay hidden where none is
    // set.
    return !(showContextMenuCallback && emphasized && item->shouldDisplayMenu());
}

bool OLPLBaseTableCellView::textFieldEditable() const
{
    return !isEditingSuspended && isEditable && item->isEditable();
}

ColorRole OLPLBaseTableCellView::textFieldColor() const
{
    const OLPLItemType type = item->itemType();
    // Groups are dimmed by their type alone, other rows by presence: an AlertGroup keeps the full
    // colour even if its isOnline is false.
    const bool isDimmed = cellKindOf(type) == CellKind::Group ? type == OLPLItemType::OfflineGroup : !item->isOnline();
    return isDimmed ? ColorRole::TertiaryText : ColorRole::Text;
}

void OLPLBaseTableCellView::readAppearance() const
{
    // The results are dropped on purpose; the reads themselves tell an observer what to watch.
    item->outlineValue();
    item->displayName();
    item->itemType();
    item->itemIconType();
    item->isOnline();
    item->shouldDisplayMenu();
}

QIcon OLPLGenericTableCellView::image(bool emphasized) const
{
    return statusIcon(item->itemIconType(), emphasized);
}

void OLPLGenericTableCellView::paintImage(QPainter& painter, const QRect& rect, const QPalette&, bool emphasized) const
{
    const QSize size(Metric::SmallIcon, Metric::SmallIcon);
    image(emphasized).paint(&painter, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect));
}

OLPLContactTableCellView::OLPLContactTableCellView(std::shared_ptr<OLPLItemViewModel> contact,
                                                   std::shared_ptr<AccountPictureCache> pictures)
    : OLPLBaseTableCellView(std::move(contact))
    , m_pictures(std::move(pictures))
{
}

void OLPLContactTableCellView::didConstruct()
{
    // The delegate is set before the load, so an answer that comes during the call finds its
    // receiver.
    item->delegate = weakFrom(this);
    item->loadInitialAccountPicture();
}

QImage OLPLContactTableCellView::accountPicture() const
{
    return m_pictures->picture(m_accountId(), m_pictureURL);
}

std::optional<ColorRole> OLPLContactTableCellView::indicatorColor() const
{
    return presenceColor(item->indicatorType());
}

void OLPLContactTableCellView::updateAccountPictureWithAccountId(quint64 accountId,
                                                                 const std::optional<QString>& accountPictureURL)
{
    // An account id of zero changes nothing: the former account and URL stay.
    if (accountId == 0)
        return;
    // The URL is a plain field, so it is stored before the observable is set; whoever that wakes
    // already finds the new URL.
    m_pictureURL = accountPictureURL;
    m_accountId.set(accountId);
}

void OLPLContactTableCellView::paintImage(QPainter& painter, const QRect& rect, const QPalette& palette, bool) const
{
    // presenceColor gives nothing for an offline contact, which still gets a hollow indicator in
    // the tertiary colour. With neither a colour nor Offline there is no indicator at all.
    const auto color = indicatorColor();
    const bool isOffline = item->indicatorType() == OLPLItemIndicatorType::Offline;
    paintAccountImage(painter, rect,
                      {.name = item->displayName(),
                       .image = accountPicture(),
                       .hasIndicator = color || isOffline,
                       .indicatorColor = color.value_or(ColorRole::TertiaryText),
                       .indicatorHollow = isOffline},
                      palette);
}

void OLPLContactTableCellView::readAppearance() const
{
    OLPLBaseTableCellView::readAppearance();
    item->indicatorType();
    m_accountId();
}

} // namespace ol
