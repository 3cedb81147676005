/*
 * Plays the part of the system's permission dialogs, with all state in one shared
 * SampleSystemPermissions. A request marks its kind as granted there and then publishes the list
 * again, while the connector walks the same list once, soon after it is made, and tells its
 * delegate of the first gap. Both factories capture the shared state, so a grant made through one
 * view model shows in the next status update of another.
 */
#include "sample_host/os_permissions/SampleOSPermissions.h"

#include "foundation/MainQueue.h"
#include "sample_host/support/Answers.h"

namespace ol::sample {

SampleOSPermissionsViewModel::SampleOSPermissionsViewModel(std::shared_ptr<SampleSystemPermissions> system)
    : m_system(std::move(system))
{
    checksAtStartup.set(m_system->checksAtStartup);
    observeChanges(this, checksAtStartup, [this](bool checks) { m_system->checksAtStartup = checks; });
}

void SampleOSPermissionsViewModel::updateStatusWithReadyCallback(Callback<void(OLOSPermissionsOverallStatus)> ready)
{
    respond(this, [this, ready] {
        permissions.set(m_system->permissions);
        ready(overallStatusOf(permissions()));
    });
}

void SampleOSPermissionsViewModel::requestPermission(OLOSPermissionKind kind)
{
    // Looping over the non-const list detaches it from the copy last put into `permissions`, so
    // that one keeps its old values until the update below replaces it.
    for (OLOSPermission& permission : m_system->permissions) {
        if (permission.kind == kind)
            permission.status = OLOSPermissionStatus::Granted;
    }
    updateStatusWithReadyCallback({});
}

SampleOSPermissionsServerConnectorViewModel::SampleOSPermissionsServerConnectorViewModel(
    std::shared_ptr<SampleSystemPermissions> system)
    : m_system(std::move(system))
{
}

std::shared_ptr<OLOSPermissionsViewModel> SampleOSPermissionsServerConnectorViewModel::newPermissionsViewModel()
{
    return make<SampleOSPermissionsViewModel>(m_system);
}

void SampleOSPermissionsServerConnectorViewModel::didConstruct()
{
    // Put off rather than called at once, because `delegate` can be set only after the caller has
    // received the object.
    dispatchAsync(this, [this] { reportFirstMissing(); });
}

void SampleOSPermissionsServerConnectorViewModel::reportFirstMissing()
{
    const auto listener = delegate.lock();
    for (const OLOSPermission& permission : std::as_const(m_system->permissions)) {
        if (listener && permission.status != OLOSPermissionStatus::Granted) {
            listener->showMissingPermission(permission.kind);
            return;
        }
    }
}

OLOSPermissionsViewModelFactory osPermissionsViewModelFactory(std::shared_ptr<SampleSystemPermissions> system)
{
    return {[system] { return make<SampleOSPermissionsViewModel>(system); }};
}

OLOSPermissionsServerConnectorViewModelFactory
osPermissionsServerConnectorViewModelFactory(std::shared_ptr<SampleSystemPermissions> system)
{
    return {[system] { return make<SampleOSPermissionsServerConnectorViewModel>(system); }};
}

} // namespace ol::sample
