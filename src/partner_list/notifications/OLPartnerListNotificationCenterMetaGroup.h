#pragma once

#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/notifications/OLPLNotificationCenterViewModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <variant>

namespace ol {

/// A heading among the notifications.
struct OLPartnerListNotificationCenterItemTitleWrapper {
    QString title;
};

/// A heading or a notification. Entries are the same when they point to the same object.
using NotificationCenterEntry = std::variant<std::shared_ptr<const OLPartnerListNotificationCenterItemTitleWrapper>,
                                             std::shared_ptr<OLPartnerListNotificationCenterItem>>;

/// Follows the notifications of one kind, in the order of their arrival.
class OLPartnerListNotificationCenterGroup final : public Object {
public:
    OLPartnerListNotificationCenterGroup(std::shared_ptr<OLPLNotificationCenterListViewModel> dataSource,
                                         bool affectsCount);

    /// Empty, or the heading followed by the notifications. Can be observed, and so can `count`.
    QList<NotificationCenterEntry> notifications() const;
    /// The number of those entries; for a group that does not affect the count, the number that it began with.
    qsizetype count() const { return m_affectsCount ? notifications().size() : m_initialCount; }

private:
    using Item = std::shared_ptr<OLPartnerListNotificationCenterItem>;

    void didConstruct() override;
    void apply(const ListChange<Item>& change);

    const std::shared_ptr<OLPLNotificationCenterListViewModel> m_dataSource;
    const bool m_affectsCount;
    const std::shared_ptr<const OLPartnerListNotificationCenterItemTitleWrapper> m_title;
    Observable<QList<Item>> m_items;
    qsizetype m_initialCount = 0;
};

/// Several groups as one list, with a placeholder heading while nothing that counts is waiting.
class OLPartnerListNotificationCenterMetaGroup final : public Object {
public:
    OLPartnerListNotificationCenterMetaGroup();

    /// A null data source is ignored.
    void addGroupWithDataSource(std::shared_ptr<OLPLNotificationCenterListViewModel> dataSource, bool affectsCount);

    // These can be observed.
    /// Headings count too.
    qsizetype notificationCount() const;
    QList<NotificationCenterEntry> notifications() const;
    /// Whether there is nothing to show but the placeholder.
    bool isEmpty() const;

private:
    void didConstruct() override;

    const std::shared_ptr<const OLPartnerListNotificationCenterItemTitleWrapper> m_placeholder;
    Observable<QList<std::shared_ptr<OLPartnerListNotificationCenterGroup>>> m_groups;
    /// The placeholder starts out in front; once it has been away, it comes back at the end.
    Observable<bool> m_hasCounted;
};

} // namespace ol
