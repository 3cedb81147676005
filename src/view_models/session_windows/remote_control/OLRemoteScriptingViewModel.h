#pragma once

#include "foundation/Observable.h"

#include <QList>
#include <QString>

namespace ol {

enum class OLRemoteScriptingState {
    Available = 0,
    Loading = 1,
    NotLoggedIn = 2,
    NotSupportedByRemote = 3,
    NoScripts = 4,
    AccessDenied = 5,
    UnknownError = 6,
};

enum class OLRemoteScriptingRunAsAdminState {
    Available = 0,
    RemoteIsHelpora = 1,
    Unknown = 2,
    UnsupportedLinuxVersion = 3,
    PkexecNotFound = 4,
};

enum class OLRemoteScriptType { Default = 0, Administrator = 1 };

struct OLRemoteScriptMenuItemViewModel {
    /// The host's own; it only comes back with the script that was chosen.
    QString identifier;
    QString title;
    QString toolTip;
    OLRemoteScriptType type = OLRemoteScriptType::Default;
    bool enabled = true;
};

/// The account's scripts, to be run on the remote computer.
class OLRemoteScriptingViewModel {
public:
    virtual ~OLRemoteScriptingViewModel() = default;

    virtual void executeScriptWithMenuItemViewModel(const OLRemoteScriptMenuItemViewModel& script) = 0;
    virtual void manageScripts() = 0;

    Observable<bool> remoteScriptingAvailable;
    Observable<OLRemoteScriptingState> remoteScriptingState;
    Observable<OLRemoteScriptingRunAsAdminState> remoteScriptingRunAsAdminState;
    Observable<QList<OLRemoteScriptMenuItemViewModel>> menuItemViewModels;
};

} // namespace ol
