#pragma once

#include "foundation/Observable.h"
#include "view_models/session_base/OLLeaveSessionViewModel.h"

namespace ol {

enum class OLClientWindowContentType : unsigned {
    None = 0,
    RemoteControlClient = 3,
    RemoteControlWaitingRoom = 4,
    SessionPlayer = 5,
};

/// What a client window shows: the base of the view model of each remote screen and of the session player.
class OLClientWindowContentViewModel {
public:
    virtual ~OLClientWindowContentViewModel() = default;

    /// The window follows it, and shows itself once it has content of this type.
    Observable<OLClientWindowContentType> contentType;
    OLLeaveSessionViewModelFactory leaveSessionViewModelFactory;
};

} // namespace ol
