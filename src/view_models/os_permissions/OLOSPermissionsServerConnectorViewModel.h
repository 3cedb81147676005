#pragma once

#include "view_models/os_permissions/OLOSPermissionsViewModel.h"

namespace ol {

class OLOSPermissionsServerConnectorDelegate {
public:
    virtual ~OLOSPermissionsServerConnectorDelegate() = default;

    /// The partner has tried something that the system does not permit.
    virtual void showMissingPermission(OLOSPermissionKind kind) = 0;
};

/// Watches the system's permissions while a partner controls this computer.
class OLOSPermissionsServerConnectorViewModel {
public:
    virtual ~OLOSPermissionsServerConnectorViewModel() = default;

    /// For the window in which the user can put things right.
    virtual std::shared_ptr<OLOSPermissionsViewModel> newPermissionsViewModel() = 0;

    std::weak_ptr<OLOSPermissionsServerConnectorDelegate> delegate;
};

struct OLOSPermissionsServerConnectorViewModelFactory {
    Callback<std::shared_ptr<OLOSPermissionsServerConnectorViewModel>()> newOSPermissionsServerConnectorViewModel;
};

} // namespace ol
