/*
 * Turns a list of entries into rows in a column, and reuses the rows that it already has.
 * setContent moves the known rows over from the old map, makes the missing ones, and removes what
 * is left. The column must have a layout before the first call.
 */
#include "partner_list/notifications/OLPartnerListNotificationCenterCollectionView.h"

#include "core_ui/layout/Layout.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterItemController.h"

#include <QLayout>

namespace ol {

OLPartnerListNotificationCenterCollectionView::OLPartnerListNotificationCenterCollectionView(
    QWidget* column, std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory)
    : m_column(column)
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
{
}

void OLPartnerListNotificationCenterCollectionView::setContent(const QList<NotificationCenterEntry>& entries)
{
    auto oldRows = std::exchange(m_rows, {});
    for (const NotificationCenterEntry& entry : entries) {
        // An entry that occurs twice gets one row, at its first place.
        if (m_rows.contains(entry))
            continue;
        // extract takes the row out of oldRows, so that only rows without an entry remain there
        // for the last loop.
        const auto oldRow = oldRows.extract(entry);
        const auto row = oldRow ? oldRow.mapped() : newItemForRepresentedObject(entry);
        m_rows.emplace(entry, row);

        // Taking each row out and appending it again yields the new order without a sort. From A,
        // B to B, A, C: B moves to the end (A, B), then A (B, A), then C is added. For a new row
        // there is nothing to take out.
        m_column->layout()->removeWidget(row->view());
        ui::append(m_column, row->view());
    }
    for (const auto& [entry, row] : oldRows)
        row->removeViewFromSuperview();
}

std::shared_ptr<OLViewController>
OLPartnerListNotificationCenterCollectionView::newItemForRepresentedObject(const NotificationCenterEntry& entry) const
{
    if (const auto* item = std::get_if<std::shared_ptr<OLPartnerListNotificationCenterItem>>(&entry))
        return make<OLPartnerListNotificationCenterItemController>(*item, m_accountPictureLoaderFactory);
    return make<OLPartnerListNotificationCenterItemTitleController>(
        std::get<std::shared_ptr<const OLPartnerListNotificationCenterItemTitleWrapper>>(entry)->title);
}

} // namespace ol
