#pragma once

#include "session_base/screen/OLClientViewController.h"
#include "session_windows/remote_control/OLRemoteControlClientViewControllerActions.h"
#include "ui_base/message_boxes/MessageBoxSlot.h"

#include <map>
#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLDashboardViewController;
class OLFeedbackWindowControllerFactory;
class OLFileTransferUIController;
class OLInvitationSelectViewControllerFactory;
class OLLoginMediator;
class OLPopover;
class OLRCInvitationViewModel;
class OLRemoteControlTouchBarViewModel;
class OLRemotePrintingClientViewModel;
class OLRemotePrintingWindowControllerFactory;
class OLRemoteScreenSessionMessageHandler;
class OLRemoteScreenSessionMessageViewModel;
class OLWindowController;
class PrintActionSheets;
struct OLToolbarViewModelComposition;

/// A remote screen under remote control, and the receiver of its toolbar, menus and touch bar.
/// Releasing it closes the session's file-transfer window.
class OLRemoteControlClientViewController : public OLClientViewController, public RemoteControlMenuTarget {
public:
    /// What it needs beyond a plain remote screen.
    struct SessionDependencies {
        std::shared_ptr<OLRemoteScreenSessionMessageViewModel> messagesViewModel;
        /// Without it there is no toolbar and no touch bar, and the commands that need it do nothing.
        std::shared_ptr<OLToolbarViewModelComposition> toolbarViewModelComposition;
        // Each of the rest may be null.
        std::shared_ptr<OLRemoteControlTouchBarViewModel> touchBarViewModel;
        std::shared_ptr<OLRemotePrintingClientViewModel> remotePrintingViewModel;
        std::shared_ptr<OLRemotePrintingWindowControllerFactory> remotePrintingFactory;
        std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory;
        std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory;
        std::shared_ptr<OLLoginMediator> loginMediator;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
    };

    OLRemoteControlClientViewController(Dependencies screen, SessionDependencies session);
    ~OLRemoteControlClientViewController() override;

    void toolbarClicked(const ToolbarSender& sender) override;
    OLTouchBar makeTouchBar() override;
    /// Has toolbar and touch bar read their enabled states again, on a later turn.
    void updateToolbarControls();

    void actionsCAD() override;
    void actionsSendSystemKeyCombinations() override;
    void actionsDisableRemoteInput() override;
    void actionsShowBlackScreen() override;
    void actionsLockWorkstation() override;
    void actionsLockWorkstation_SessionEnd() override;
    void actionsRebootLogoff() override;
    void actionsRebootReboot() override;
    void actionsRebootRebootSafemode() override;
    void actionsLeaveStickyNote() override;
    void actionsSwitchSides() override;

    void viewScalingOriginal() override;
    void viewScalingScaled() override;
    void viewQualityAuto() override;
    void viewQualitySpeed() override;
    void viewQualityQuality() override;
    void viewQualityCustom() override;
    void viewQualityEditCustom() override;
    void viewMonitor(int number) override;
    void viewScreenResolution(quint32 identifier) override;
    void viewToggleSingleWindow() override;
    void viewRemoveWallpaper() override;
    void viewToggleRemoteCursor() override;
    void viewRefresh() override;

    void avChat() override;
    void avAudioConference() override;
    void avVideo() override;
    void avWhiteboard() override;
    void avToggleRemoteSound() override;

    void fileTransfer() override;
    void fileShare() override;

    void extrasRecordStart() override;
    void extrasRecordPause() override;
    void extrasRecordStop() override;
    void extrasRemotePrinting() override;
    void extrasRemoteUpdate() override;
    void extrasConnectionInfo() override;

    void winUIEventStartmenu_Center() override;
    void winUIEventAppsbar() override;
    void winUIEventCharmbar() override;
    void winUIEventSwitchapp() override;
    void winUIEventSnap() override;

    void extrasInviteToRemoteControl() override;
    OLScalingMode scalingMode() const override { return OLClientViewController::scalingMode(); }
    void openFeedbackWithType(OLFeedbackType type) override;

    // No menu offers these.
    void viewNeXTMonitor();
    void toolbarToggleDashboard();
    void toolbarRequestRemoteControl();
    void toolbarSessionComment();
    void toolbarClientViewDebug();

protected:
    void didConstruct() override;

private:
    using Composition = OLToolbarViewModelComposition;

    /// Gives a command to one of the composition's view models. If it takes a completion, a failure is presented.
    template <typename ViewModel, typename Command, typename... Args>
    void send(std::shared_ptr<ViewModel> Composition::*viewModel, Command command, Args... args) const;
    const std::shared_ptr<Composition>& composition() const { return m_session.toolbarViewModelComposition; }

    void followComposition();
    void addDashboard();
    void dashboardHiddenDidChange(bool hidden);
    void makeFirstResponder(QWidget* widget);
    void promptMultipleMonitors(const Callback<void(bool)>& completion);

    void closeConnectionInfo();
    void showSessionCommentPopover();
    void inviteWithViewModel(const std::shared_ptr<OLRCInvitationViewModel>& invitation);
    void openTouchBarFeedback();

    const SessionDependencies m_session;
    std::shared_ptr<OLRemoteScreenSessionMessageHandler> m_remoteScreenSessionMessageHandler;
    std::shared_ptr<PrintActionSheets> m_printActionSheets;
    bool m_alreadyDisplayedMonitorInfoOnce = false;
    MessageBoxSlot m_monitorNote{MessageBoxResult::Default};

    // Made on first use.
    std::shared_ptr<OLDashboardViewController> m_dashboardViewController;
    std::shared_ptr<OLFileTransferUIController> m_fileTransferUIController;
    std::shared_ptr<OLWindowController> m_connectionInfoController;
    std::shared_ptr<OLWindowController> m_clientViewDebugWindowController;
    std::shared_ptr<OLPopover> m_sessionCommentPopover;
    std::map<OLFeedbackType, std::weak_ptr<OLWindowController>> m_feedbackWindowControllers;
};

} // namespace ol
