#pragma once

#include "foundation/NaturalOrder.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QCollatorSortKey>

namespace ol {

/// An item's place among its siblings, as it was when this was made: by the weight of its type, then by name.
class OLPartnerListOutlineViewItemSortDescriptor {
public:
    explicit OLPartnerListOutlineViewItemSortDescriptor(const OLPLItemViewModel& item)
        : m_weight(sortWeightForType(item.itemType()))
        , m_name(item.displayName())
        , m_key(naturalSortKey(m_name))
    {
    }

    static constexpr int sortWeightForType(OLPLItemType type)
    {
        using enum OLPLItemType;
        switch (type) {
        case RecentGroup:
        case NearbyGroup:
        case AlertGroup:
        case SearchResultGroup:
            return 0;
        case InvitationGroup:
        case SuggestionGroup:
            return 1;
        case OfflineGroup:
            return 1000;
        default:
            return 500;
        }
    }

    bool stillDescribes(const OLPLItemViewModel& item) const
    {
        return m_weight == sortWeightForType(item.itemType()) && m_name == item.displayName();
    }

    bool operator<(const OLPartnerListOutlineViewItemSortDescriptor& other) const
    {
        return m_weight != other.m_weight ? m_weight < other.m_weight : m_key < other.m_key;
    }

private:
    int m_weight;
    QString m_name;
    QCollatorSortKey m_key;
};

} // namespace ol
