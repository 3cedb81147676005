#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <memory>

namespace ol {

enum class OLLeaveSessionType {
    ByUser = 0,
    /// What showed the session has gone, and nobody was asked.
    ByProgram = 2,
};

class OLLeaveSessionViewModel {
public:
    virtual ~OLLeaveSessionViewModel() = default;

    /// May come for a session that has ended already. The host may tear the session down inside the call.
    virtual void leaveSessionWithType(OLLeaveSessionType type) = 0;

    /// Whether the user is asked first. Off where nothing can be lost, as in the session player.
    Observable<bool> needsConfirmation{true};
};

struct OLLeaveSessionViewModelFactory {
    Callback<std::shared_ptr<OLLeaveSessionViewModel>()> newLeaveSessionViewModel;
};

} // namespace ol
