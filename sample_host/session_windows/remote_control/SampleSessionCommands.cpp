/*
 * Carries out the menu commands of a session by changing observable flags, the session's desktop
 * and its recording state. State changes take effect at once, while the notice and the completion
 * follow on a later turn through answer; toggle adds the flipping of a flag to this. Safe reboot
 * is the exception that reports an error. Some commands go on after their notice: printing brings
 * a job, and stopping a recording asks where to save it.
 */
#include "sample_host/session_windows/remote_control/SampleSessionCommands.h"

#include "core_ui/desktop/Timer.h"
#include "sample_host/dialogs/remote_printing/SamplePrintAction.h"
#include "sample_host/session_base/SampleRemoteDesktop.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

using namespace std::chrono_literals;

SampleSessionCommands::SampleSessionCommands(std::shared_ptr<SampleSession> session)
    : session(std::move(session))
{
    // Makes these commands available from the start. Within this class, askForAccessVisible and
    // remoteUpdateAvailable are cleared again once used, and sendsSystemKeyCombinations is
    // switched by its write handler.
    for (Observable<bool>* flag : {&ctrlAltDelEnabled,
                                   &ctrlAltDeleteVisible,
                                   &sendsSystemKeyCombinations,
                                   &lockComputerEnabled,
                                   &logOffEnabled,
                                   &rebootEnabled,
                                   &safeRebootEnabled,
                                   &changeDirectionEnabled,
                                   &commentAfterSessionVisible,
                                   &inviteParticipantEnabled,
                                   &fileTransferEnabled,
                                   &fileShareLocalEnabled,
                                   &widgetChatEnabled,
                                   &widgetAudioConferenceEnabled,
                                   &widgetVideoEnabled,
                                   &widgetWhiteboardEnabled,
                                   &remoteSoundEnabled,
                                   &leaveStickyNoteEnabled,
                                   &remotePrintingEnabled,
                                   &screenRecordingEnabled,
                                   &askForAccessVisible,
                                   &remoteUpdateAvailable,
                                   &winUIControlEventsEnabled})
        flag->set(true);
    // The value being written is ignored and the current one is flipped instead, so that a write
    // also produces a notice. toggle calls set on this same flag, so set must not lead back into
    // the handler.
    sendsSystemKeyCombinations.setWriteHandler(
        [this](bool) { toggle(sendsSystemKeyCombinations, u"System shortcuts"_s); });
}

void SampleSessionCommands::answer(const QString& notice, const CommandCompletion& completion)
{
    // notice and completion are captured by copy, because the caller's references may be gone by
    // the time this runs. The default completion is empty and is called all the same, so this
    // relies on an empty Callback accepting the call.
    respond(this, [this, notice, completion] {
        lastNotice.set(notice);
        session->desktop()->showNotice(notice);
        completion({});
    });
}

void SampleSessionCommands::toggle(Observable<bool>& flag, const QString& subject, const CommandCompletion& completion)
{
    // The flag changes now and the text is fixed now, so two quick switches from off give "on" and
    // then "off", even though both notices come later.
    flag.set(!flag());
    answer(subject + (flag() ? u": on"_s : u": off"_s), completion);
}

void SampleSessionCommands::sendDisableServerInput(CommandCompletion completion)
{
    toggle(serverInputDisabled, u"Input blocking"_s, completion);
}

void SampleSessionCommands::sendShowBlackScreen(CommandCompletion completion)
{
    toggle(blackScreenShown, u"Black screen for the partner"_s, completion);
}

void SampleSessionCommands::sendRemoteLogOff(CommandCompletion completion)
{
    // Signing out, restarting and locking all look the same on the desktop: it becomes locked
    // before the notice arrives.
    session->desktop()->isLocked.set(true);
    answer(u"Signed out"_s, completion);
}

void SampleSessionCommands::sendRemoteReboot(CommandCompletion completion)
{
    session->desktop()->isLocked.set(true);
    answer(u"Restarted"_s, completion);
}

void SampleSessionCommands::sendRemoteSafeReboot(CommandCompletion completion)
{
    // Nothing on the desktop changes. The error is still delivered on a later turn, so callers see
    // the same timing as with a success.
    respond(this, [completion] {
        completion(tl::unexpected(Error{.errorDescription = u"The remote computer has no safe mode"_outside,
                                        .recoverySuggestion = u"Restart it in the usual way instead."_outside}));
    });
}

void SampleSessionCommands::sendLockWorkstation()
{
    session->desktop()->isLocked.set(true);
    answer(u"Locked"_s);
}

void SampleSessionCommands::sendAutoLockWorkstation()
{
    // Any state other than On switches to On; only On switches to Off.
    const bool locks = autoLockOnSessionEndState() != OLAutoLockState::On;
    autoLockOnSessionEndState.set(locks ? OLAutoLockState::On : OLAutoLockState::Off);
    answer(locks ? u"Locks when the session ends"_s : u"Stays unlocked when the session ends"_s);
}

void SampleSessionCommands::changeDirection(CommandCompletion completion)
{
    answer(u"Asked to switch sides"_s, completion);
    // Queued after the notice and its completion, so the request is confirmed before the listener
    // is told to act on it.
    respond(this, [this] { didAskToChangeDirection(); });
}

void SampleSessionCommands::askForRemoteControlAccess(CommandCompletion completion)
{
    // Hides the command once access is granted; nothing else in this class shows it again.
    askForAccessVisible.set(false);
    answer(u"Control granted"_s, completion);
}

void SampleSessionCommands::toggleRemoteSound()
{
    toggle(remoteSoundOn, u"Sound"_s);
}

// Unlike the other communication requests, this one also activates its widget in the session's
// panel.
void SampleSessionCommands::requestVideo()
{
    session->panel->activateWidgetCallback(OLWidgetIdentifier::video);
    answer(u"Video requested"_s);
}

void SampleSessionCommands::selectQualityAuto()
{
    qualityMode.set(OLQualityMode::Auto);
    // Automatic and sharpest both use full colour, so they differ only in qualityMode; fastest is
    // the one that lowers the depth.
    session->desktop()->colorDepth.set(OLColorDepth::Full);
    answer(u"Quality: automatic"_s);
}

void SampleSessionCommands::selectQualitySpeed()
{
    qualityMode.set(OLQualityMode::Speed);
    session->desktop()->colorDepth.set(OLColorDepth::Low);
    answer(u"Quality: fastest"_s);
}

void SampleSessionCommands::selectQualityQuality()
{
    qualityMode.set(OLQualityMode::Quality);
    session->desktop()->colorDepth.set(OLColorDepth::Full);
    answer(u"Quality: sharpest"_s);
}

void SampleSessionCommands::selectQualityCustom()
{
    qualityMode.set(OLQualityMode::Custom);
    // Takes the custom depth as it is at this moment. A later change to customQuality does not
    // reach the desktop through this method.
    session->desktop()->colorDepth.set(session->customQuality.colorDepth);
    answer(u"Quality: custom"_s);
}

void SampleSessionCommands::toggleRemoveWallpaper(CommandCompletion completion)
{
    toggle(wallpaperRemoved, u"Plain background"_s, completion);
    // The two flags are opposites, and toggle must run first: once wallpaperRemoved has become
    // true, the desktop gets false.
    session->desktop()->showsWallpaper.set(!wallpaperRemoved());
}

void SampleSessionCommands::toggleRemoteCursor()
{
    toggle(remoteCursorShown, u"Remote cursor"_s);
    session->desktop()->showsRemoteCursor.set(remoteCursorShown());
}

void SampleSessionCommands::toogleRemotePrinting()
{
    toggle(remotePrintingActive, u"Remote printing"_s);
    // The timer starts on switching off as well, so the state is checked when it fires: on at 0 s
    // and off at 1 s brings no job at 2 s.
    dispatchAfter(this, 2s, [this] {
        if (remotePrintingActive())
            receivePrintJob(u"Invoice 2041.pdf"_outside, 3);
    });
}

void SampleSessionCommands::receivePrintJob(const QString& document, int pages)
{
    const auto job = make<SamplePrintAction>(document, pages);
    // Set before the job is handed over, so that an outcome reported straight away is not lost.
    job->didFinish = weakCallback(this, [this](const QString& outcome) { answer(outcome); });
    printActionWindowCallback(job);
}

void SampleSessionCommands::sendRemoteUpdate()
{
    remoteUpdateAvailable.set(false);
    answer(u"Orvalink is up to date"_s);
}

void SampleSessionCommands::toggleScreenRecording(CommandCompletion completion)
{
    // Only a running recording is paused; from Stopped or Paused it goes to Recording, with the
    // same "Recording started" notice. The session's indicator has to change along with the state.
    const bool pauses = screenRecordingState() == OLScreenRecordingState::Recording;
    screenRecordingState.set(pauses ? OLScreenRecordingState::Paused : OLScreenRecordingState::Recording);
    session->recording->indicator.set(pauses ? OLRecordingIndicator::Paused : OLRecordingIndicator::Recording);
    answer(pauses ? u"Recording paused"_s : u"Recording started"_s, completion);
}

void SampleSessionCommands::stopScreenRecording(CommandCompletion completion)
{
    screenRecordingState.set(OLScreenRecordingState::Stopped);
    session->recording->indicator.set(OLRecordingIndicator::None);
    answer(u"Recording stopped"_s, completion);

    // Asks for a place only after the stop has been queued for confirmation. No file means the
    // recording was discarded. Without a delegate there is no question, and no second notice
    // either.
    respond(this, [this] {
        const auto saved = weakCallback(this, [this](const std::optional<QUrl>& file) {
            answer(file ? u"Recording saved as "_s + file->fileName() : u"Recording discarded"_s);
        });
        if (const auto delegate = session->recordingConnector->delegate.lock())
            delegate->askWhereToSaveRecording(session->partnerName, answeredOnce(saved));
    });
}

} // namespace ol::sample
