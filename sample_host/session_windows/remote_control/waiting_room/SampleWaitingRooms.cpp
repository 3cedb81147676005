/*
 * Provides two waiting rooms: one steps through fixed texts on a timer, the other is a single
 * shared object whose m_isWaiting flag decides whether its window still opens and whether an abort
 * is reported.
 */
#include "sample_host/session_windows/remote_control/waiting_room/SampleWaitingRooms.h"

#include "core_ui/desktop/Timer.h"
#include "sample_host/support/Answers.h"

namespace ol::sample {

using namespace std::chrono_literals;

namespace {

class ConnectingViewModel : public Object, public OLRCWaitingRoomViewModel {
public:
    explicit ConnectingViewModel(const QString& partnerName) { title.set(partnerName); }

protected:
    void didConstruct() override { showStep(0); }

private:
    // Index 0 shows "Step 1 of 3"; index 2 comes after about one second and starts no further
    // timer.
    void showStep(int index)
    {
        const QStringList steps{u"Looking for your partner…"_s, u"Securing the connection…"_s,
                                u"Waiting for the first picture…"_s};
        status.set(steps.at(index));
        progress.set(u"Step %1 of %2"_s.arg(index + 1).arg(steps.size()));
        if (index + 1 < steps.size())
            dispatchAfter(this, 500ms, [this, index] { showStep(index + 1); });
    }
};

} // namespace

OLRemoteControlWaitingRoomViewModelFactory waitingRoomViewModelFactory(const QString& partnerName)
{
    return {[partnerName] { return make<ConnectingViewModel>(partnerName); }};
}

OLPromptaidWaitingRoomViewModelFactory SamplePromptaidWaitingRoom::factory()
{
    return {[self = sharedFrom(this)](const QString& defaultMessage) {
        self->message.set(defaultMessage);
        return self;
    }};
}

void SamplePromptaidWaitingRoom::supporterConnected()
{
    // Cleared before closing, because the abort that closing brings must already find it false.
    m_isWaiting = false;
    closeWindowCallback();
}

void SamplePromptaidWaitingRoom::start()
{
    respond(this, [this] {
        // Checked on the later turn, as a supporter may have connected since start was called.
        if (m_isWaiting)
            showWindowCallback();
    });
}

void SamplePromptaidWaitingRoom::abortOutgoingConnection()
{
    // Reads and clears the flag in one step, so a second abort does nothing.
    if (std::exchange(m_isWaiting, false))
        respond(didAbort.take());
}

} // namespace ol::sample
