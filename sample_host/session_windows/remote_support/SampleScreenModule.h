#pragma once

#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "view_models/session_windows/remote_support/OLRSScreenModuleViewModel.h"

#include <memory>

namespace ol::sample {

class SampleSession;

/// Remote control inside a support session. It can be started again after it has ended. Create it with `make()`.
class SampleScreenModule : public Object, public OLRSScreenModuleViewModel {
public:
    enum class State { Idle, Starting, InTab, InOwnWindow };

    explicit SampleScreenModule(std::shared_ptr<SampleSession> connection);

    void triggerRemoteControlSession() override;
    void triggerSDKSession() override { triggerRemoteControlSession(); }
    void remoteScreenDidClose() override {}
    void remoteScreenDidPopout() override { state.set(State::InOwnWindow); }

    /// Of the remote control that runs now, if any.
    const std::shared_ptr<SampleSession>& session() const { return m_session; }

    Observable<State> state;
    /// Runs on a later turn each time that remote control has been left.
    Callback<void()> didEnd;

protected:
    void didConstruct() override;

private:
    void begin();

    const std::shared_ptr<SampleSession> m_connection;
    std::shared_ptr<SampleSession> m_session;
};

} // namespace ol::sample
