/*
 * Runs remote control within a support session as a small state machine: a trigger leads from idle
 * through starting to a tab, perhaps on to its own window, and leaving leads back to idle. The
 * start happens on a later turn and needs the standalone delegate.
 */
#include "sample_host/session_windows/remote_support/SampleScreenModule.h"

#include "foundation/MainQueue.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/session_windows/remote_control/SampleScreenList.h"

#include <utility>

namespace ol::sample {

SampleScreenModule::SampleScreenModule(std::shared_ptr<SampleSession> connection)
    : m_connection(std::move(connection))
{
}

void SampleScreenModule::didConstruct()
{
    // Reads `m_session` when called, so a restart gets the new session.
    startupRCFactory = {weakCallback(this, [this] {
        const auto screen = make<SampleRemoteScreen>(m_session);
        screen->connectDirectly();
        return make<SampleScreenList>(screen);
    })};
}

void SampleScreenModule::triggerRemoteControlSession()
{
    // A second trigger while starting or running is ignored.
    if (state() != State::Idle)
        return;
    state.set(State::Starting);
    dispatchAsync(this, &SampleScreenModule::begin);
}

void SampleScreenModule::begin()
{
    const auto controller = standaloneDelegate.lock();
    state.set(controller ? State::InTab : State::Idle);
    if (!controller)
        return;

    // A session of its own, so that leaving it does not end the connection. Its recordings are the connection's.
    m_session = make<SampleSession>(m_connection->partnerName);
    m_session->recordingConnector->delegate = m_connection->recordingConnector->delegate;
    m_session->didLeave = weakCallback(this, [this] {
        // Cleared first, so observers of the idle state find no session.
        m_session.reset();
        state.set(State::Idle);
        didEnd();
    });
    // Told last, when the factory has a session to use.
    controller->remoteControlStarted();
}

} // namespace ol::sample
