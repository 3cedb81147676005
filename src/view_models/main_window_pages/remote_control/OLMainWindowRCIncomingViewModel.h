#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QString>

#include <memory>

namespace ol {

/// The identifier and password with which a partner connects to this computer.
class OLMainWindowRCIncomingViewModel {
public:
    virtual ~OLMainWindowRCIncomingViewModel() = default;

    virtual void createNewRandomPassword() = 0;

    /// Both are shown as they stand, and are empty until they are known.
    Observable<QString> orvalinkId;
    Observable<QString> orvalinkPassword;
    /// False while no incoming connection can be accepted.
    Observable<bool> rcIncomingConnectionControlsEnabled;
    /// Whether the password is a random one, which can be replaced.
    Observable<bool> hasDynamicPassword;
    /// Whether the button for a new password is there at all.
    Observable<bool> showCreateNewRandomPassword;
};

struct OLMainWindowRCIncomingViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowRCIncomingViewModel>()> newMainWindowRCIncomingViewModel;
};

} // namespace ol
