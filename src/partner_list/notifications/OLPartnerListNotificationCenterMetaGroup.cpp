/*
 * Merges several lists of notifications into one list of entries with headings. Each group follows
 * its data source and keeps its own items; the meta group joins the groups in the order in which
 * they were added and puts in a placeholder while the count is zero. The count and the entries are
 * separate matters, since a group may show notifications without affecting the count.
 */
#include "partner_list/notifications/OLPartnerListNotificationCenterMetaGroup.h"

#include "partner_list/notifications/NotificationCenterTexts.h"

#include <algorithm>

namespace ol {

namespace {

auto newHeading(const QString& title)
{
    return std::make_shared<const OLPartnerListNotificationCenterItemTitleWrapper>(
        OLPartnerListNotificationCenterItemTitleWrapper{title});
}

} // namespace

OLPartnerListNotificationCenterGroup::OLPartnerListNotificationCenterGroup(
    std::shared_ptr<OLPLNotificationCenterListViewModel> dataSource, bool affectsCount)
    : m_dataSource(std::move(dataSource))
    , m_affectsCount(affectsCount)
    , m_title(newHeading(m_dataSource->title))
{
}

void OLPartnerListNotificationCenterGroup::didConstruct()
{
    observeList(this, m_dataSource->notifications, &OLPartnerListNotificationCenterGroup::apply);
    // Taken after observeList, so that what has arrived by then is included. The heading counts
    // too: three notifications give 4, and none give 0.
    m_initialCount = notifications().size();
}

QList<NotificationCenterEntry> OLPartnerListNotificationCenterGroup::notifications() const
{
    QList<NotificationCenterEntry> entries(m_items.get().begin(), m_items.get().end());
    // The same heading object is used each time. Entries are compared by pointer, so the heading's
    // row can stay when the list changes.
    if (!entries.isEmpty())
        entries.prepend(m_title);
    return entries;
}

void OLPartnerListNotificationCenterGroup::apply(const ListChange<Item>& change)
{
    const bool isReplacement = !change.isReset && !change.removed.isEmpty() && !change.inserted.isEmpty();
    if (isReplacement)
        return;

    // A reset starts from an empty list; otherwise the present items are the base. New items go to
    // the end: B, C with B removed gives C, and a later D gives C, D.
    QList<Item> items = change.isReset ? QList<Item>() : m_items.get();
    items.removeIf([&change](const Item& item) { return change.removed.contains(item); });
    items.append(change.inserted);
    // Null items are dropped here, since a row's controller dereferences its item.
    items.removeAll(nullptr);
    m_items.set(std::move(items));
}

OLPartnerListNotificationCenterMetaGroup::OLPartnerListNotificationCenterMetaGroup()
    : m_placeholder(newHeading(L10nGlobal::IDS_NO_NOTIFICATIONS_AVAILABLE))
{
}

void OLPartnerListNotificationCenterMetaGroup::didConstruct()
{
    observeChanges(
        this, [this] { return notificationCount(); },
        [this](qsizetype count) {
            // This only ever goes from false to true, so notifications() can tell a list that has
            // not counted anything yet from one that has run empty.
            if (count > 0 && !m_hasCounted.get())
                m_hasCounted.set(true);
        });
}

void OLPartnerListNotificationCenterMetaGroup::addGroupWithDataSource(
    std::shared_ptr<OLPLNotificationCenterListViewModel> dataSource, bool affectsCount)
{
    if (dataSource)
        m_groups.set(m_groups.get()
                     + QList{make<OLPartnerListNotificationCenterGroup>(std::move(dataSource), affectsCount)});
}

qsizetype OLPartnerListNotificationCenterMetaGroup::notificationCount() const
{
    // A counting group with two notifications adds 3. A group that does not count and began empty
    // adds 0, even after suggestions have arrived.
    qsizetype count = 0;
    for (const auto& group : m_groups.get())
        count += group->count();
    return count;
}

QList<NotificationCenterEntry> OLPartnerListNotificationCenterMetaGroup::notifications() const
{
    QList<NotificationCenterEntry> entries;
    for (const auto& group : m_groups.get())
        entries.append(group->notifications());
    // If only late suggestions are there, the count is 0 and the placeholder stands before their
    // heading. Had something counted before, it would stand after the last suggestion.
    if (notificationCount() == 0)
        entries.insert(m_hasCounted.get() ? entries.size() : 0, m_placeholder);
    return entries;
}

bool OLPartnerListNotificationCenterMetaGroup::isEmpty() const
{
    // Asks for the entries and not the count, so that suggestions alone still show the list.
    // Without groups the result is true.
    return std::ranges::all_of(m_groups.get(), [](const auto& group) { return group->notifications().isEmpty(); });
}

} // namespace ol
