#pragma once

#include "partner_list/notifications/OLPartnerListNotificationCenterMetaGroup.h"

#include <map>
#include <memory>

class QWidget;

namespace ol {

class OLAccountPictureLoaderFactory;
class OLViewController;

/// Keeps a row for each entry in a column. It is no widget, so that the rows are released with their owner.
class OLPartnerListNotificationCenterCollectionView {
public:
    OLPartnerListNotificationCenterCollectionView(
        QWidget* column, std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory);

    /// A row that stays keeps its widget, and with that the focus and any popover that hangs on it.
    void setContent(const QList<NotificationCenterEntry>& entries);

private:
    std::shared_ptr<OLViewController> newItemForRepresentedObject(const NotificationCenterEntry& entry) const;

    QWidget* const m_column;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    std::map<NotificationCenterEntry, std::shared_ptr<OLViewController>> m_rows;
};

} // namespace ol
