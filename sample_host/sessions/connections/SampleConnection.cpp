/*
 * Plays the partner's part in a session by calling the delegates of the connection's connector
 * view models. An action whose connector has no delegate at that moment does nothing. Longer
 * actions run as delayed callbacks that look the delegate up again for each report, and the user's
 * answers come back through weak callbacks. Ending only marks the session as left here; the rest
 * follows from `didLeave` on a later turn.
 */
#include "sample_host/sessions/connections/SampleConnection.h"

#include "core_ui/desktop/Timer.h"
#include "foundation/MainQueue.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

#include <utility>

namespace ol::sample {

using namespace std::chrono_literals;

namespace {

constexpr int printSteps = 10;

} // namespace

SampleConnection::SampleConnection(SamplePartner otherSide, OLSessionParticipantRole role,
                                   std::shared_ptr<OLUISession> userInterface)
    : partner(std::move(otherSide))
    , session(make<SampleSession>(partner.name, role))
    , uiSession(std::move(userInterface))
{
    session->sessionList->participants.set(
        {{.name = session->partnerName, .role = role, .accountId = partner.accountId}});
}

void SampleConnection::end()
{
    // Set at once, so that work already queued can see that the session is over. `didLeave` waits
    // for a later turn because it releases the UI session, which may be what is calling.
    session->hasLeft.set(true);
    dispatchAsync(session->didLeave.take());
}

void SampleConnection::partnerAsksToSwitchSides()
{
    if (const auto delegate = changeDirection->delegate.lock()) {
        delegate->confirmChangeDirectionWithDisplayName(partner.name, secondsToAnswer,
                                                        answeredOnce(weakCallback(this, [this](bool allowed) {
                                                            if (allowed)
                                                                dispatchAsync(this, didAgreeToSwitchSides);
                                                        })));
    }
}

void SampleConnection::partnerPrints(const QString& document)
{
    continuePrinting(++m_lastJobId, document, 0);
}

void SampleConnection::continuePrinting(qint64 jobId, const QString& document, int step)
{
    const auto delegate = printingClient->delegate.lock();
    if (!delegate)
        return;
    if (step == printSteps) {
        delegate->showDocumentTransferStatusWithJobId(jobId, document, OLRemotePrintingTransferStatusType::Finished);
        return;
    }
    if (step == 0)
        delegate->showDocumentTransferStatusWithJobId(jobId, document, OLRemotePrintingTransferStatusType::InProgress);
    // Steps 0 to 9 report 0.0 to 0.9, and step 10 reports `Finished` instead. The cast keeps 3 /
    // 10 from becoming 0.
    delegate->showDocumentTransferProgressUpdateWithJobId(jobId, document, double(step) / printSteps);
    // `document` is captured by copy, since the caller's string may be gone when the next step
    // runs.
    dispatchAfter(this, 200ms, [=, this] { continuePrinting(jobId, document, step + 1); });
}

void SampleConnection::partnerRunsScript(const QString& script)
{
    using enum OLRemoteScriptingDownloadStatus;
    // The first job gives "Workstation 2/1" for the default partner. Printing draws on the same
    // counter, so no two jobs of a connection share a number.
    const QString operation = u"%1/%2"_s.arg(partner.name, QString::number(++m_lastJobId));
    const auto after = [this](Timer::Duration delay, auto report) {
        dispatchAfter(this, delay, [this, report] {
            if (const auto delegate = scripting->delegate.lock())
                report(*delegate);
        });
    };
    after(0s, [=](auto& ui) { ui.showDownloadStatusNotificationWithStatus(Downloading, operation); });
    after(1s, [=](auto& ui) { ui.showDownloadStatusNotificationWithStatus(Finished, operation); });
    after(2s, [=](auto& ui) { ui.showStartExecutionNotificationWithScript(script, operation); });
    after(3s, [=](auto& ui) { ui.showFinishExecutionNotificationWithScript(script, 0); });
}

void SampleConnection::partnerInstallsPrinterDriver()
{
    // Looks the delegate up again, because a second passes between the answer and the message.
    const auto install = [this] {
        if (const auto delegate = printingServer->delegate.lock())
            delegate->showPrinterDriverInstalledMessage();
    };
    if (const auto delegate = printingServer->delegate.lock()) {
        delegate->showConfirmInstallPrinterDriverWithReplyCallback(
            answeredOnce(weakCallback(this, [this, install](bool installs) {
                if (installs)
                    dispatchAfter(this, 1s, install);
            })));
    }
}

} // namespace ol::sample
