#pragma once

#include "foundation/Object.h"
#include "view_models/os_permissions/OLOSPermissionsServerConnectorViewModel.h"

namespace ol::sample {

/// What the pretended system remembers. All view models of one host share it.
struct SampleSystemPermissions {
    QList<OLOSPermission> permissions{
        {OLOSPermissionKind::ScreenRecording, OLOSPermissionStatus::NotAsked},
        {OLOSPermissionKind::RemoteInput, OLOSPermissionStatus::NotAsked},
        {OLOSPermissionKind::FileAccess, OLOSPermissionStatus::Granted},
    };
    bool checksAtStartup = true;
};

/// Its system grants whatever is requested.
class SampleOSPermissionsViewModel : public Object, public OLOSPermissionsViewModel {
public:
    explicit SampleOSPermissionsViewModel(std::shared_ptr<SampleSystemPermissions> system);

    void updateStatusWithReadyCallback(Callback<void(OLOSPermissionsOverallStatus)> ready) override;
    void requestPermission(OLOSPermissionKind kind) override;

private:
    const std::shared_ptr<SampleSystemPermissions> m_system;
};

/// Its partner runs into the first missing permission as soon as the session has begun.
class SampleOSPermissionsServerConnectorViewModel : public Object, public OLOSPermissionsServerConnectorViewModel {
public:
    explicit SampleOSPermissionsServerConnectorViewModel(std::shared_ptr<SampleSystemPermissions> system);

    std::shared_ptr<OLOSPermissionsViewModel> newPermissionsViewModel() override;

private:
    void didConstruct() override;
    void reportFirstMissing();

    const std::shared_ptr<SampleSystemPermissions> m_system;
};

OLOSPermissionsViewModelFactory osPermissionsViewModelFactory(std::shared_ptr<SampleSystemPermissions> system);
OLOSPermissionsServerConnectorViewModelFactory
osPermissionsServerConnectorViewModelFactory(std::shared_ptr<SampleSystemPermissions> system);

} // namespace ol::sample
