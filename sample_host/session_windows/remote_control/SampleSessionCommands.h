#pragma once

#include "foundation/Object.h"
#include "view_models/session_windows/remote_control/OLRemotePrintingClientViewModel.h"
#include "view_models/session_windows/remote_control/ToolbarViewModels.h"

#include <memory>

namespace ol::sample {

class SampleSession;

/// The fixed commands of a session's menus, carried out on the sample desktop. Create it with `make()`.
class SampleSessionCommands : public Object,
                              public OLRemoteInteractionViewModel,
                              public OLSessionInteractionViewModel,
                              public OLCommunicationViewModel,
                              public OLLeaveStickyNoteViewModel,
                              public OLToolbarWidgetActivationViewModel,
                              public OLQualityViewModel,
                              public OLToolbarRemotePrintingViewModel,
                              public OLRemotePrintingClientViewModel,
                              public OLRemoteUpdateViewModel,
                              public OLToolbarSessionRecordingViewModel,
                              public OLWinUIControlEventsViewModel {
public:
    explicit SampleSessionCommands(std::shared_ptr<SampleSession> session);

    /// On a later turn, shows `notice` on the desktop and reports success.
    void answer(const QString& notice, const CommandCompletion& completion = {});
    /// The remote computer prints to this one.
    void receivePrintJob(const QString& document, int pages);

    void sendDisableServerInput(CommandCompletion completion) override;
    void sendShowBlackScreen(CommandCompletion completion) override;
    void sendCtrlAltDelete(CommandCompletion completion) override { answer(u"Ctrl+Alt+Del received"_s, completion); }

    void sendRemoteLogOff(CommandCompletion completion) override;
    void sendRemoteReboot(CommandCompletion completion) override;
    /// Always fails, to show what a failure looks like.
    void sendRemoteSafeReboot(CommandCompletion completion) override;
    void sendLockWorkstation() override;
    void sendAutoLockWorkstation() override;

    void changeDirection(CommandCompletion completion) override;
    void askForRemoteControlAccess(CommandCompletion completion) override;
    void toggleRemoteSound() override;
    void leaveStickyNote() override { answer(u"A note was left on the desktop"_s); }

    void requestChat() override { answer(u"Chat requested"_s); }
    void requestAudioConference() override { answer(u"Voice call requested"_s); }
    void requestVideo() override;
    void requestWhiteboard() override { answer(u"Whiteboard requested"_s); }
    void requestFileBox() override { answer(u"File sharing requested"_s); }

    void selectQualityAuto() override;
    void selectQualitySpeed() override;
    void selectQualityQuality() override;
    void selectQualityCustom() override;
    void toggleRemoveWallpaper(CommandCompletion completion) override;
    void toggleRemoteCursor() override;

    /// Switching it on brings a print job a moment later.
    void toogleRemotePrinting() override;
    void sendRemoteUpdate() override;
    void toggleScreenRecording(CommandCompletion completion) override;
    void stopScreenRecording(CommandCompletion completion) override;

    void sendWinUIControlEventStart(CommandCompletion done) override { answer(u"Start screen opened"_s, done); }
    void sendWinUIControlEventAppCommandsBottom(CommandCompletion done) override
    {
        answer(u"App commands opened"_s, done);
    }
    void sendWinUIControlEventCharms(CommandCompletion done) override { answer(u"Side bar opened"_s, done); }
    void sendWinUIControlEventSwitchApps(CommandCompletion done) override { answer(u"Switched apps"_s, done); }
    void sendWinUIControlEventSnap(CommandCompletion done) override { answer(u"App snapped to the side"_s, done); }

    const std::shared_ptr<SampleSession> session;
    /// What the desktop was last told to show.
    Observable<QString> lastNotice;
    /// Runs when the user has asked to switch sides.
    Callback<void()> didAskToChangeDirection;

private:
    /// Switches `flag` over, and answers "<subject>: on" or "<subject>: off".
    void toggle(Observable<bool>& flag, const QString& subject, const CommandCompletion& completion = {});
};

} // namespace ol::sample
