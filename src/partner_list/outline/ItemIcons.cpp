/*
 * Maps the states of partner list items to icons and colors. The public icon functions first turn
 * a type into an asset name, through the overload that fits its enum, and then load that asset in
 * its plain or highlighted form. A type without an icon travels through as an empty name and ends
 * as an empty icon.
 */
#include "partner_list/outline/ItemIcons.h"

#include "core_ui/assets/Assets.h"
#include "foundation/Strings.h"

namespace ol {
namespace {

QString assetName(OLPLItemIconType type)
{
    using enum OLPLItemIconType;
    // With no default case, a compiler that checks switches over enums can point out a new type
    // that is not handled. None leaves the switch and gives an empty name.
    switch (type) {
    case None:
        break;
    case Offline:
        return u"items/computers/offline"_s;
    case Online:
        return u"items/computers/online"_s;
    case OfflineAlert:
        return u"items/computers/offline_not_acknowledged"_s;
    case OnlineAlert:
        return u"items/computers/online_not_acknowledged"_s;
    case OfflineAcknowledgedAlert:
        return u"items/computers/offline_acknowledged"_s;
    case OnlineAcknowledgedAlert:
        return u"items/computers/online_acknowledged"_s;
    case Standby:
        return u"items/computers/standby"_s;
    case StandbyAlert:
        return u"items/computers/standby_alert_not_acknowledged"_s;
    case StandbyAcknowledgedAlert:
        return u"items/computers/standby_alert_acknowledged"_s;
    case ServiceCaseOnlineAssignedToMe:
        return u"items/service_case/online_assigned_to_me"_s;
    case ServiceCaseOfflineAssignedToMe:
        return u"items/service_case/offline_assigned_to_me"_s;
    case ServiceCaseOnlineAssignedToOther:
        return u"items/service_case/online_assigned_to_other"_s;
    case ServiceCaseOfflineAssignedToOther:
        return u"items/service_case/offline_assigned_to_other"_s;
    case ServiceCaseLegacy:
        return u"items/service_case/legacy"_s;
    }
    return {};
}

QString assetName(OLPLItemGroupIconType type)
{
    using enum OLPLItemGroupIconType;
    switch (type) {
    case None:
        break;
    case Owned:
        return u"items/groups/owned"_s;
    // How a group is shared makes no difference to its icon.
    case Shared:
    case SharedReadOnly:
    case SharedByCompany:
        return u"items/groups/shared"_s;
    case Nearby:
        return u"items/groups/nearby"_s;
    case Attribute:
        return u"items/groups/attribute"_s;
    }
    return {};
}

// The highlighted form is a separate asset with a suffix: items/groups/owned becomes
// items/groups/owned_highlight. A new icon therefore needs both assets.
QIcon asset(const QString& name, bool emphasized)
{
    // Checked before the suffix is added, which would otherwise turn an empty name into one that
    // looks valid.
    if (name.isEmpty())
        return {};
    // The explicit QString gives both branches the same type, even where + yields a string
    // builder.
    return ImageAsset{emphasized ? QString(name + u"_highlight"_s) : name}.image();
}

} // namespace

QIcon statusIcon(OLPLItemIconType type, bool emphasized)
{
    return asset(assetName(type), emphasized);
}

QIcon groupIcon(OLPLItemGroupIconType type, bool emphasized)
{
    return asset(assetName(type), emphasized);
}

// Only these three states have a color. For others the result is empty rather than a neutral
// color, so callers must check it before use.
std::optional<ColorRole> presenceColor(OLPLItemIndicatorType type)
{
    switch (type) {
    case OLPLItemIndicatorType::Online:
        return ColorRole::Good;
    case OLPLItemIndicatorType::Away:
        return ColorRole::Warning;
    case OLPLItemIndicatorType::Busy:
        return ColorRole::Bad;
    default:
        return std::nullopt;
    }
}

} // namespace ol
