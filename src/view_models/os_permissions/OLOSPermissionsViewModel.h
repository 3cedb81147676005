#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QList>

#include <memory>

namespace ol {

/// Something that the system lets an application do only with the user's consent.
enum class OLOSPermissionKind { ScreenRecording, RemoteInput, FileAccess, Microphone, Camera };

enum class OLOSPermissionStatus { NotAsked, Denied, Granted };

struct OLOSPermission {
    OLOSPermissionKind kind = OLOSPermissionKind::ScreenRecording;
    OLOSPermissionStatus status = OLOSPermissionStatus::NotAsked;

    bool operator==(const OLOSPermission&) const = default;
};

enum class OLOSPermissionsOverallStatus { NoneGranted = 0, SomeGranted = 1, AllGranted = 2 };

/// The permissions that this edition needs on this computer.
class OLOSPermissionsViewModel {
public:
    virtual ~OLOSPermissionsViewModel() = default;

    /// Asks the system, sets `permissions`, and then calls back, at once or later. The callback may
    /// release this view model.
    virtual void updateStatusWithReadyCallback(Callback<void(OLOSPermissionsOverallStatus)> ready) = 0;
    /// Has the system ask the user. A system asks only once: after a denial only its settings help.
    virtual void requestPermission(OLOSPermissionKind kind) = 0;

    /// In the order in which to show them. Empty until the first update.
    Observable<QList<OLOSPermission>> permissions;
    /// Whether missing permissions bring up their window when the application starts.
    Observable<bool> checksAtStartup{true};
};

struct OLOSPermissionsViewModelFactory {
    Callback<std::shared_ptr<OLOSPermissionsViewModel>()> newViewModel;
};

/// The overall status that these permissions amount to.
OLOSPermissionsOverallStatus overallStatusOf(const QList<OLOSPermission>& permissions);

} // namespace ol
