#include "session_windows/remote_control/OLRemoteControlClientViewController.h"

#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarController.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {
namespace {

void errorHandler(const Result<>& result)
{
    if (!result)
        presentError(result.error());
}

} // namespace

template <typename ViewModel, typename Command, typename... Args>
void OLRemoteControlClientViewController::send(std::shared_ptr<ViewModel> Composition::*viewModel, Command command,
                                               Args... args) const
{
    if (!composition())
        return;
    const std::shared_ptr<ViewModel> receiver = std::invoke(viewModel, composition());
    if constexpr (std::invocable<Command, ViewModel&, Args..., CommandCompletion>)
        std::invoke(command, receiver, args..., CommandCompletion(&errorHandler));
    else
        std::invoke(command, receiver, args...);
}

void OLRemoteControlClientViewController::toolbarClicked(const ToolbarSender& sender)
{
    using enum RemoteControlToolbarTag;
    switch (RemoteControlToolbarTag(sender.tag)) {
    case Close:
        return closeView();
    case ActionsSwitchSides:
        return actionsSwitchSides();
    case ActionsRequestRemoteControl:
    case RequestRemoteControl:
        return toolbarRequestRemoteControl();
    case ActionsCtrlAltDel:
    case CtrlAltDel:
        return actionsCAD();
    case ActionsLock:
        return actionsLockWorkstation();
    case AVAudioConference:
        return avAudioConference();
    case AVVideo:
        return avVideo();
    case AVChat:
        return avChat();
    case NextMonitor:
        return viewNeXTMonitor();
    case Comment:
        return toolbarSessionComment();
    case RemoteUpdate:
        return extrasRemoteUpdate();
    case Dashboard:
        return toolbarToggleDashboard();
    case ClientViewDebug:
        return toolbarClientViewDebug();
    default:
        return;
    }
}

void OLRemoteControlClientViewController::actionsCAD()
{
    send(&Composition::remoteInteractionViewModel, &OLRemoteInteractionViewModel::sendCtrlAltDelete);
}

void OLRemoteControlClientViewController::actionsSendSystemKeyCombinations()
{
    if (!composition())
        return;
    auto& passesOn = composition()->remoteInteractionViewModel->sendsSystemKeyCombinations;
    passesOn.request(!passesOn());
}

void OLRemoteControlClientViewController::actionsDisableRemoteInput()
{
    send(&Composition::remoteInteractionViewModel, &OLRemoteInteractionViewModel::sendDisableServerInput);
}

void OLRemoteControlClientViewController::actionsShowBlackScreen()
{
    send(&Composition::remoteInteractionViewModel, &OLRemoteInteractionViewModel::sendShowBlackScreen);
}

void OLRemoteControlClientViewController::actionsLockWorkstation()
{
    send(&Composition::sessionInteractionViewModel, &OLSessionInteractionViewModel::sendLockWorkstation);
}

void OLRemoteControlClientViewController::actionsLockWorkstation_SessionEnd()
{
    send(&Composition::sessionInteractionViewModel, &OLSessionInteractionViewModel::sendAutoLockWorkstation);
}

void OLRemoteControlClientViewController::actionsRebootLogoff()
{
    send(&Composition::sessionInteractionViewModel, &OLSessionInteractionViewModel::sendRemoteLogOff);
}

void OLRemoteControlClientViewController::actionsRebootReboot()
{
    send(&Composition::sessionInteractionViewModel, &OLSessionInteractionViewModel::sendRemoteReboot);
}

void OLRemoteControlClientViewController::actionsRebootRebootSafemode()
{
    send(&Composition::sessionInteractionViewModel, &OLSessionInteractionViewModel::sendRemoteSafeReboot);
}

void OLRemoteControlClientViewController::actionsLeaveStickyNote()
{
    send(&Composition::leaveStickyNoteViewModel, &OLLeaveStickyNoteViewModel::leaveStickyNote);
}

void OLRemoteControlClientViewController::actionsSwitchSides()
{
    send(&Composition::communicationViewModel, &OLCommunicationViewModel::changeDirection);
}

void OLRemoteControlClientViewController::toolbarRequestRemoteControl()
{
    send(&Composition::communicationViewModel, &OLCommunicationViewModel::askForRemoteControlAccess);
}

void OLRemoteControlClientViewController::avChat()
{
    send(&Composition::toolbarWidgetActivationViewModel, &OLToolbarWidgetActivationViewModel::requestChat);
}

void OLRemoteControlClientViewController::avAudioConference()
{
    send(&Composition::toolbarWidgetActivationViewModel, &OLToolbarWidgetActivationViewModel::requestAudioConference);
}

void OLRemoteControlClientViewController::avVideo()
{
    send(&Composition::toolbarWidgetActivationViewModel, &OLToolbarWidgetActivationViewModel::requestVideo);
}

void OLRemoteControlClientViewController::avWhiteboard()
{
    send(&Composition::toolbarWidgetActivationViewModel, &OLToolbarWidgetActivationViewModel::requestWhiteboard);
}

void OLRemoteControlClientViewController::avToggleRemoteSound()
{
    send(&Composition::communicationViewModel, &OLCommunicationViewModel::toggleRemoteSound);
}

void OLRemoteControlClientViewController::fileShare()
{
    send(&Composition::toolbarWidgetActivationViewModel, &OLToolbarWidgetActivationViewModel::requestFileBox);
}

void OLRemoteControlClientViewController::extrasRecordStart()
{
    send(&Composition::sessionRecordingViewModel, &OLToolbarSessionRecordingViewModel::toggleScreenRecording);
}

void OLRemoteControlClientViewController::extrasRecordPause()
{
    send(&Composition::sessionRecordingViewModel, &OLToolbarSessionRecordingViewModel::toggleScreenRecording);
}

void OLRemoteControlClientViewController::extrasRecordStop()
{
    send(&Composition::sessionRecordingViewModel, &OLToolbarSessionRecordingViewModel::stopScreenRecording);
}

void OLRemoteControlClientViewController::extrasRemotePrinting()
{
    send(&Composition::remotePrintingViewModel, &OLToolbarRemotePrintingViewModel::toogleRemotePrinting);
}

void OLRemoteControlClientViewController::extrasRemoteUpdate()
{
    send(&Composition::remoteUpdateViewModel, &OLRemoteUpdateViewModel::sendRemoteUpdate);
}

void OLRemoteControlClientViewController::winUIEventStartmenu_Center()
{
    send(&Composition::winUIControlEventsViewModel, &OLWinUIControlEventsViewModel::sendWinUIControlEventStart);
}

void OLRemoteControlClientViewController::winUIEventAppsbar()
{
    send(&Composition::winUIControlEventsViewModel,
         &OLWinUIControlEventsViewModel::sendWinUIControlEventAppCommandsBottom);
}

void OLRemoteControlClientViewController::winUIEventCharmbar()
{
    send(&Composition::winUIControlEventsViewModel, &OLWinUIControlEventsViewModel::sendWinUIControlEventCharms);
}

void OLRemoteControlClientViewController::winUIEventSwitchapp()
{
    send(&Composition::winUIControlEventsViewModel, &OLWinUIControlEventsViewModel::sendWinUIControlEventSwitchApps);
}

void OLRemoteControlClientViewController::winUIEventSnap()
{
    send(&Composition::winUIControlEventsViewModel, &OLWinUIControlEventsViewModel::sendWinUIControlEventSnap);
}

void OLRemoteControlClientViewController::viewQualityAuto()
{
    send(&Composition::qualityViewModel, &OLQualityViewModel::selectQualityAuto);
}

void OLRemoteControlClientViewController::viewQualitySpeed()
{
    send(&Composition::qualityViewModel, &OLQualityViewModel::selectQualitySpeed);
}

void OLRemoteControlClientViewController::viewQualityQuality()
{
    send(&Composition::qualityViewModel, &OLQualityViewModel::selectQualityQuality);
}

void OLRemoteControlClientViewController::viewQualityCustom()
{
    send(&Composition::qualityViewModel, &OLQualityViewModel::selectQualityCustom);
}

void OLRemoteControlClientViewController::viewRemoveWallpaper()
{
    send(&Composition::qualityViewModel, &OLQualityViewModel::toggleRemoveWallpaper);
}

void OLRemoteControlClientViewController::viewToggleRemoteCursor()
{
    send(&Composition::qualityViewModel, &OLQualityViewModel::toggleRemoteCursor);
}

void OLRemoteControlClientViewController::viewToggleSingleWindow()
{
    send(&Composition::remoteMonitorViewModel, &OLRemoteMonitorViewModel::toggleSingleWindow);
}

void OLRemoteControlClientViewController::viewRefresh()
{
    send(&Composition::remoteMonitorViewModel, &OLRemoteMonitorViewModel::sendRefresh);
}

void OLRemoteControlClientViewController::viewScalingOriginal()
{
    setScalingMode(OLScalingMode::Original);
}

void OLRemoteControlClientViewController::viewScalingScaled()
{
    setScalingMode(OLScalingMode::Scaled);
}

void OLRemoteControlClientViewController::viewMonitor(int number)
{
    send(&Composition::remoteMonitorViewModel, &OLRemoteMonitorViewModel::selectMonitorWithNumber, number);
}

void OLRemoteControlClientViewController::viewNeXTMonitor()
{
    if (!composition())
        return;
    const auto& monitors = *composition()->remoteMonitorViewModel;
    const qint64 next = qint64(monitors.selectedMonitor()) + 1;
    viewMonitor(next >= 0 && next < monitors.numberOfMonitors() ? int(next) : 0);
}

void OLRemoteControlClientViewController::viewScreenResolution(quint32 identifier)
{
    send(&Composition::remoteMonitorViewModel, &OLRemoteMonitorViewModel::changeToScreenResolutionWithIdentifier,
         identifier);
}

} // namespace ol
