#pragma once

namespace ol {

enum class OLPLItemType {
    Computer = 0,
    ManagedComputer = 1,
    NearbyComputer = 2,
    ContactComputer = 3,
    Contact = 4,
    ServiceCase = 5,
    NearbyContact = 6,
    ContactInvitation = 7,
    SuggestedContact = 8,
    RecentGroup = 9,
    NearbyGroup = 10,
    AttributeGroup = 11,
    InvitationGroup = 12,
    SuggestionGroup = 13,
    OfflineGroup = 14,
    AlertGroup = 15,
    Group = 16, ///< One that the user has made, and can add to.
    SearchResultGroup = 17,
    CompanyMember = 18,
    RecentComputer = 19,
};

/// The status icon of a computer or service case.
enum class OLPLItemIconType {
    None = 0,
    Offline = 1,
    Online = 2,
    OfflineAlert = 3,
    OnlineAlert = 4,
    OfflineAcknowledgedAlert = 5,
    OnlineAcknowledgedAlert = 6,
    Standby = 7,
    StandbyAlert = 8,
    StandbyAcknowledgedAlert = 9,
    ServiceCaseOnlineAssignedToMe = 10,
    ServiceCaseOfflineAssignedToMe = 11,
    ServiceCaseOnlineAssignedToOther = 12,
    ServiceCaseOfflineAssignedToOther = 13,
    ServiceCaseLegacy = 14,
};

/// The presence of a contact.
enum class OLPLItemIndicatorType { None = 0, Offline = 1, Online = 2, Away = 3, Busy = 4 };

/// The icon after a group's name.
enum class OLPLItemGroupIconType {
    None = 0,
    Owned = 1, ///< The user's own group, shared with others.
    Shared = 2,
    Nearby = 3,
    Attribute = 4,
    SharedReadOnly = 5,
    SharedByCompany = 6,
};

} // namespace ol
