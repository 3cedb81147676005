#pragma once

#include "foundation/Object.h"
#include "view_models/session_windows/remote_control/waiting_room/OLPromptaidWaitingRoomViewModel.h"
#include "view_models/session_windows/remote_control/waiting_room/OLRCWaitingRoomViewModel.h"

namespace ol::sample {

/// Its view models go through the steps of a connection, one about every half second, and stay at the last.
OLRemoteControlWaitingRoomViewModelFactory waitingRoomViewModelFactory(const QString& partnerName);

/// Shows its window on the turn after it is started. Create it with `make()`.
class SamplePromptaidWaitingRoom : public Object, public OLPromptaidWaitingRoomViewModel {
public:
    /// Hands out this object.
    OLPromptaidWaitingRoomViewModelFactory factory();
    /// A supporter has taken the case: the window closes, and the abort that this brings is ignored.
    void supporterConnected();

    void start() override;
    void abortOutgoingConnection() override;

    /// Runs on a later turn, once, if the customer gives up waiting.
    Callback<void()> didAbort;

private:
    bool m_isWaiting = true;
};

} // namespace ol::sample
