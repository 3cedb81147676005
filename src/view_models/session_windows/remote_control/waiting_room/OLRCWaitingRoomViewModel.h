#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/session_base/OLClientWindowContentViewModel.h"

#include <QString>

#include <memory>

namespace ol {

/// An outgoing remote-control connection that is being set up.
class OLRCWaitingRoomViewModel {
public:
    virtual ~OLRCWaitingRoomViewModel() = default;

    Observable<QString> title;
    Observable<QString> status;
    Observable<QString> progress;
};

struct OLRemoteControlWaitingRoomViewModelFactory {
    Callback<std::shared_ptr<OLRCWaitingRoomViewModel>()> newRemoteControlWaitingRoomViewModel;
};

/// A remote screen as its waiting room sees it.
class OLRemoteControlSessionWaitingRoomViewModel : public OLClientWindowContentViewModel {
public:
    OLRemoteControlWaitingRoomViewModelFactory waitingRoomViewModelFactory;
};

} // namespace ol
