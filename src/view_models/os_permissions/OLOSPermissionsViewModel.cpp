/*
 * Reduces a list of permissions to one overall status by counting the granted ones; NotAsked and
 * Denied both count as missing.
 */
#include "view_models/os_permissions/OLOSPermissionsViewModel.h"

#include <algorithm>

namespace ol {

OLOSPermissionsOverallStatus overallStatusOf(const QList<OLOSPermission>& permissions)
{
    const auto granted = std::ranges::count(permissions, OLOSPermissionStatus::Granted, &OLOSPermission::status);
    // Comes first so that an empty list, 0 of 0, yields AllGranted rather than NoneGranted.
    if (granted == permissions.size())
        return OLOSPermissionsOverallStatus::AllGranted;
    return granted == 0 ? OLOSPermissionsOverallStatus::NoneGranted : OLOSPermissionsOverallStatus::SomeGranted;
}

} // namespace ol
