/*
 * Opens the windows, panels, dialogs and message boxes of a session, each in a known state, from
 * functions listed by path at the end. A function typically makes a SampleSession, sets its state,
 * builds the real user interface on the session's factories and then triggers what is to be seen.
 * Boxes are reached through the session's connectors: the object that answers must be made first
 * and kept by the stage, because the connector refers to it weakly. Sessions made without the
 * stage live on through the view models or factories taken from them.
 */
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "sample_host/session_base/SamplePanels.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "session_base/SessionBaseTexts.h"
#include "session_base/client_window/OLClientWindow.h"
#include "session_base/dialogs/OLConnectionInfoWindowController.h"
#include "session_base/dialogs/OLCustomQualityWindowController.h"
#include "session_base/dialogs/OLSessionCommentViewController.h"
#include "session_base/handlers/OLLocalVoipResultHandler.h"
#include "session_base/handlers/OLRemoteScreenSessionMessageHandler.h"
#include "session_base/interactions/SessionUserInteractions.h"
#include "session_base/screen/OLClientViewDebug.h"

namespace ol::sample {

namespace {

std::shared_ptr<OLClientWindow> showScreen(Stage& stage, SampleSession& session,
                                           OLScalingMode mode = OLScalingMode::Scaled)
{
    const auto content = make<OLClientViewController>(session.clientViewDependencies());
    content->setScalingMode(mode);
    auto window = stage.make<OLClientWindow>();
    // The leave controller is built on the session's own factory, so closing the window asks the
    // session's LeaveViewModel whether to confirm.
    window->setClientWindowContentViewModel(nullptr, {},
                                            OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(
                                                session.leaveSessionViewModelFactory(), messageBoxFactory()));
    window->setClientWindowContentViewController(content);
    window->showWindowInVisibleScreen();
    // Callers may ignore the result, as showScaledScreen() does, because the stage made the
    // window.
    return window;
}

void showScaledScreen(Stage& stage)
{
    showScreen(stage, *stage.make<SampleSession>());
}

void showRecordedScreen(Stage& stage)
{
    const auto session = stage.make<SampleSession>();
    // All this is set before the window exists. The notice is drawn into the desktop's image,
    // which the view reads when it first paints; it goes away after three seconds.
    session->recording->indicator.set(OLRecordingIndicator::Recording);
    session->desktop()->showsRemoteCursor.set(true);
    session->desktop()->showNotice(u"Recording has started"_s);
    showScreen(stage, *session, OLScalingMode::Original);
}

void showBothMonitors(Stage& stage)
{
    const auto session = stage.make<SampleSession>();
    // Any number other than 0 and 1 shows both monitors. The image is then 2560 x 720, hence the
    // wide window below.
    session->desktop()->selectedMonitor.set(-1);
    showScreen(stage, *session)->window()->setContentSize({1100, 480});
}

void showLeaveQuestion(Stage& stage)
{
    // The question appears because asksBeforeLeaving is true unless a scene changes it.
    showScreen(stage, *stage.make<SampleSession>())->window()->performClose();
}

void showSessionMessage(Stage& stage)
{
    const auto session = stage.make<SampleSession>();
    const auto window = showScreen(stage, *session);
    // The handler has to be there before showMessageCallback is called below, since it is what
    // connects the session's messages to a box over this window.
    stage.make<OLRemoteScreenSessionMessageHandler>(session->messages, messageBoxFactory(),
                                                    window->clientWindowContent().get());
    session->desktop()->isLocked.set(true);
    session->messages->showMessageCallback({}, u"Your partner has locked their computer."_outside);
}

void showIncomingPanel(Stage& stage)
{
    const auto session =
        stage.make<SampleSession>(u"Tomas Lind"_outside, OLSessionParticipantRole::ControlsThisComputer);
    // The stage takes what join() returns, so that it outlives this function.
    stage.keep(stage.make<SampleSharedPanel>()->join(*session));
}

void showSharedPanel(Stage& stage)
{
    const auto shared = stage.make<SampleSharedPanel>();
    stage.keep(shared->join(
        *stage.make<SampleSession>(u"Tomas Lind"_outside, OLSessionParticipantRole::ControlsThisComputer)));
    const auto second = stage.make<SampleSession>();
    // Replaces the participant that the constructor entered, so this session is listed under a
    // long name in place of "Workstation 2".
    second->sessionList->participants.set(
        {{u"Mara Okafor-Lindqvist (service desk, second floor)"_s, OLSessionParticipantRole::TransfersFiles, 7}});
    // Both sessions join the same SampleSharedPanel, which is what sets this scene apart from
    // showIncomingPanel().
    stage.keep(shared->join(*second));
}

void showOutgoingPanel(Stage& stage)
{
    const auto session = stage.make<SampleSession>();
    WidgetPanelOptions options = widgetPanelOptions();
    options.scalingMediator = make<OLClientSessionScalingMediator>();
    options.preferencesMediator = make<SamplePreferencesMediator>();
    const auto panel = stage.keep(widgetPanelFactory(*session)->newWidgetPanelWithScalingMediator(options));
    // These callbacks are called after the panel has been made, as it is the panel that answers
    // them. The button looked for below belongs to the video widget, so that widget is activated
    // first.
    session->panel->activateWidgetCallback(OLWidgetIdentifier::screen);
    session->panel->activateWidgetCallback(OLWidgetIdentifier::video);
    for (QPushButton* button : panel->window()->findChildren<QPushButton*>()) {
        // Compares with the translated label, so the button is found in whatever language the
        // texts are in.
        if (button->text() == L10nGlobal::IDS_WIDGET_VIDEO_START())
            button->click();
    }
}

void showCustomQuality(Stage& stage)
{
    // The session is a temporary here. The view model holds a shared pointer to it, so it lives as
    // long as the dialog uses that view model.
    stage.show(make<OLCustomQualityWindowController>(
        make<SampleSession>()->customQualityViewModelFactory().newCustomQualityViewModel()));
}

void showConnectionInfo(Stage& stage)
{
    stage.show(make<OLConnectionInfoWindowController>(
        make<SampleSession>()->connectionInfoViewModelFactory().newConnectionInfoViewModel()));
}

void showComment(Stage& stage)
{
    QWidget* anchor = ui::iconButton(u"comment"_s, u"Comment"_s);
    stage.show(ui::Page{ui::centered(anchor)}, {420, 320});
    // Lets the page take its place first, since the popover is positioned against the anchor
    // button.
    stage.settle();
    stage.keep(OLSessionCommentViewController::newPopover(make<SampleSession>()->sessionCommentViewModelFactory()))
        ->showRelativeToRect({}, anchor, Qt::BottomEdge);
}

void showDrawingAids(Stage& stage)
{
    stage.show(make<OLClientViewDebugWindowController>(make<OLClientViewDebugConfiguration>()));
}

void showMicrophoneFailure(Stage& stage)
{
    // Hands the failure straight to the handler, because the sample VoipViewModel reports nothing
    // but success.
    stage.make<OLLocalVoipResultHandler>(messageBoxFactory())->handleResult(OLLocalVoipResult::NoMicrophone);
}

void showSaveRecording(Stage& stage)
{
    const auto session = stage.make<SampleSession>();
    // The connector's delegate is a weak pointer. Without keep() the interaction would be gone by
    // the next statement, and lock() would return null.
    stage.keep(OLSessionRecordingUserInteractionsFactory(session->sessionRecordingConnectorViewModelFactory(),
                                                         messageBoxFactory(), {}, u"olrec"_s)
                   .newUserInteraction());
    session->recordingConnector->delegate.lock()->askWhereToSaveRecording(session->partnerName, {});
}

void showConfirmRecording(Stage& stage)
{
    const auto session = stage.make<SampleSession>();
    stage.keep(OLConfirmRecordingUserInteractionsFactory(session->confirmRecordingConnectorViewModelFactory(),
                                                         messageBoxFactory())
                   .newUserInteraction());
    // The empty last argument stands where the answer would go, so nothing follows from the user's
    // choice.
    session->confirmRecordingConnector->delegate.lock()->confirmRecording(u"Tomas Lind"_outside, 30, {});
}

void showRequestForControl(Stage& stage)
{
    const auto session = stage.make<SampleSession>();
    stage.keep(OLControlRemoteOLUserInteractionsFactory(session->controlRemoteOLConnectorViewModelFactory(),
                                                        messageBoxFactory())
                   .newUserInteraction());
    session->controlRemoteConnector->delegate.lock()->confirmRequestForControl(
        u"Tomas Lind"_outside, [session](bool asks) {
            if (asks)
                session->controlRemoteConnector->delegate.lock()->controlDenied(u"Tomas Lind"_outside);
        });
}

void showReceivedMessage(Stage& stage)
{
    const auto session = stage.make<SampleSession>();
    stage.keep(OLReceivedMessageBoxUserInteractionsFactory(session->receivedMessageBoxConnectorViewModelFactory(),
                                                           messageBoxFactory())
                   .newUserInteraction());
    session->receivedMessageConnector->delegate.lock()->showReceivedMessage(
        u"Message from Tomas Lind"_s, u"Please save your work. I will restart the computer in a minute."_outside);
}

// The functions are local to this file, so one that is missing from this list cannot be opened.
// Each path has to be different to tell the scenes apart.
const Scenes scenes{
    {u"session_base/screen"_s, showScaledScreen},
    {u"session_base/screen/original_size_recording"_s, showRecordedScreen},
    {u"session_base/screen/both_monitors"_s, showBothMonitors},
    {u"session_base/screen/leave"_s, showLeaveQuestion},
    {u"session_base/screen/message"_s, showSessionMessage},
    {u"session_base/panel/incoming"_s, showIncomingPanel},
    {u"session_base/panel/shared"_s, showSharedPanel},
    {u"session_base/panel/outgoing"_s, showOutgoingPanel},
    {u"session_base/dialog/custom_quality"_s, showCustomQuality},
    {u"session_base/dialog/connection_info"_s, showConnectionInfo},
    {u"session_base/dialog/comment"_s, showComment},
    {u"session_base/dialog/drawing_aids"_s, showDrawingAids},
    {u"session_base/box/microphone"_s, showMicrophoneFailure},
    {u"session_base/box/save_recording"_s, showSaveRecording},
    {u"session_base/box/confirm_recording"_s, showConfirmRecording},
    {u"session_base/box/request_for_control"_s, showRequestForControl},
    {u"session_base/box/received_message"_s, showReceivedMessage},
};

} // namespace

} // namespace ol::sample
