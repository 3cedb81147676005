/*
 * Registers scenes of a support session, from the plain window to a refused file transfer. They
 * start from `show()`, which builds the sample and its controller, puts them on the stage and lets
 * the stage settle. A scene then changes the sample's view models or drives the controller to
 * reach its own state.
 */
#include "sample_host/session_windows/remote_support/SampleSupportWindow.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "session_windows/remote_support/OLRSWebViewWindowController.h"

namespace ol::sample {
namespace {

// Both halves of the window, so that a scene can play the partner through `sample` and the user
// through `controller`.
struct Shown {
    std::shared_ptr<SampleSupportWindow> sample;
    std::shared_ptr<OLRSWebViewWindowController> controller;
};

Shown show(Stage& stage, bool startsRemoteControl = false)
{
    const auto sample = stage.make<SampleSupportWindow>(make<SampleSession>());
    // Set before the controller is created, so it is already in place whenever the controller
    // reads it.
    sample->screenModule->showRemoteControlDirectly = startsRemoteControl;
    const auto controller =
        make<OLRSWebViewWindowController>(sample, remoteSupportServices(), make<SamplePreferencesMediator>());
    stage.show(controller);
    // The handler shares ownership, which keeps the controller alive until the stage closes even
    // if a scene drops the returned value.
    stage.onClose([controller] { controller->closeWindow(); });
    stage.settle();
    return {sample, controller};
}

void showPrograms(Stage& stage)
{
    const Shown shown = show(stage);
    shown.sample->localVoipViewModel->microphoneState.set(OLMicrophoneState::On);
    shown.controller->window()->findChild<OLTabBarView*>()->selectItemWithIdentifier(u"programs"_s);
}

void showBeforeRemoteControl(Stage& stage)
{
    const Shown shown = show(stage);
    shown.sample->localVoipViewModel->microphoneState.set(OLMicrophoneState::Unavailable);
    shown.controller->remoteControlTriggered();
}

void showPoppedOut(Stage& stage)
{
    // Remote control is asked for at the start here, because popping out needs a session to move.
    show(stage, true).controller->clientViewTabController()->popOutRemoteControlSession();
}

void showRefusal(Stage& stage)
{
    const auto files = show(stage).sample->fileTransferModule;
    // The refusal has to be in place before the transfer is triggered, or the attempt would not
    // meet it.
    files->refusal = Error{.errorDescription = u"Your partner has turned file transfer off"_outside,
                           .recoverySuggestion = u"Ask them to allow it, then try again."_outside};
    files->triggerFileTransferSession();
    stage.settle();
}

const Scenes scenes{
    {u"session_windows/remote_support/overview"_s, [](Stage& stage) { show(stage); }},
    {u"session_windows/remote_support/programs"_s, showPrograms},
    {u"session_windows/remote_support/before_remote_control"_s, showBeforeRemoteControl},
    {u"session_windows/remote_support/remote_control"_s, [](Stage& stage) { show(stage, true); }},
    {u"session_windows/remote_support/popped_out"_s, showPoppedOut},
    {u"session_windows/remote_support/error"_s, showRefusal},
};

} // namespace
} // namespace ol::sample
