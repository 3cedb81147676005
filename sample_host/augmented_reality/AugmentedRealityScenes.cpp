/*
 * Lists named scenes that each bring a simulated support session into one state and leave it on a
 * stage to be looked at. A scene's function gets a new Call, adjusts the sample models in it,
 * opens the window and then presses toolbar items or works the camera directly. What the window or
 * a command has to find, such as a failure or an absent file transfer module, is set before open()
 * or the press. The controller and the toolbar can be used only after open().
 */
#include "augmented_reality/ARErrors.h"
#include "augmented_reality/Screenshot.h"
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/augmented_reality/SampleAugmentedReality.h"
#include "sample_host/augmented_reality/SampleCamera.h"
#include "sample_host/augmented_reality/SampleFeatures.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/session_windows/file_transfer/SampleFiletransferModule.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"

#include <cmath>
#include <numbers>

namespace ol::sample {
namespace {

/// A session that a scene prepares, opens and works.
struct Call {
    explicit Call(Stage& on)
        : stage(on)
        , host(stage.make<SampleAugmentedReality>(make<SampleSession>(u"Marta's phone"_s)))
    {
    }

    // Reads `files` at this moment, so a scene that wants another module must replace it first.
    // Returns the Call so that a press can be chained to it.
    Call& open()
    {
        controller = host->windowControllerFactory()->newARClientWindowControllerWithFtModuleViewModel(files);
        stage.show(controller);
        stage.settle();
        return *this;
    }

    OLToolbar* toolbar() const { return static_cast<OLToolbar*>(controller->window()->toolbar()); }
    // The identifier must belong to an item with at least one button, because neither lookup is
    // checked.
    void press(const QString& identifier) const { toolbar()->item(identifier)->buttons().first()->click(); }

    // Declared ahead of `host`, whose initializer uses it: members are initialized in the order of
    // declaration.
    Stage& stage;
    std::shared_ptr<SampleAugmentedReality> host;
    std::shared_ptr<SampleFiletransferModule> files = make<SampleFiletransferModule>();
    // Null until open().
    std::shared_ptr<OLWindowController> controller;
};

// The play function is copied into the scene, which runs long after this call has returned. The
// Call is a local of that run, so a play function must not leave callbacks behind that refer to
// it.
Scene scene(const QString& name, const std::function<void(Call&)>& play)
{
    return {u"augmented_reality/"_s + name, [play](Stage& stage) {
                Call call(stage);
                play(call);
            }};
}

// Leaves two markers: a hand-drawn loop and a pin with a text. At 1280 x 720 the loop's centre
// (0.414, 0.61) is about (-110, 79) in the room, which is the third socket, and the pin lands just
// above the third lamp.
void mark(Call& call)
{
    SampleCamera& camera = *call.host->camera;
    camera.startDrawing();
    // 28 steps make a full turn, so 30 overlap the start a little, while the vertical radius grows
    // from 0.052 to 0.064. The ends therefore miss each other, as in a drawing by hand.
    for (int step = 0; step <= 30; ++step) {
        const double angle = step * std::numbers::pi / 14;
        camera.drawNextPointAtPoint(
            {0.414 + 0.032 * std::cos(angle), 0.61 + (0.052 + step * 0.0004) * std::sin(angle)});
    }
    camera.stopDrawing();
    camera.addMarkerAtPoint({0.414, 0.44});
    camera.updateTextForFocusedMarkerWithText(u"This lamp should be green"_s);
    camera.sendUpdate();
}

// Sets the state directly instead of calling toggleTranslation() or send(), so no timer is running
// that would move the scene on to the next state.
Scene translating(const QString& name, OLARTranslationState state)
{
    return scene(name, [state](Call& call) {
        call.host->translation->recordedSeconds.set(7);
        call.host->translation->translationState.set(state);
        call.open();
    });
}

const Scenes scenes{
    scene(u"window"_s, [](Call& call) { call.open(); }),
    scene(u"markers"_s,
          [](Call& call) {
              mark(call.open());
              // mark() ends with sendUpdate(), which hides the input field.
              call.host->camera->inputFieldHidden.set(false);
          }),
    scene(u"zoom_and_flashlight"_s,
          [](Call& call) {
              mark(call.open());
              for (const QString& item : {u"Zoom"_s, u"Flashlight"_s, u"Record"_s, u"Microphone"_s})
                  call.press(item);
          }),
    scene(u"upright_and_paused"_s,
          [](Call& call) {
              call.host->camera->resolution.set({720, 1280});
              call.open().press(u"StreamStateToggle"_s);
          }),
    scene(u"in_background"_s,
          [](Call& call) { call.open().host->camera->streamState.set(OLARStreamState::InBackground); }),
    scene(u"overflow"_s,
          [](Call& call) {
              // The new size has to settle before the overflow button is used, since the width
              // decides what overflows.
              call.open().controller->window()->resize(440, 400);
              call.stage.settle();
              call.toolbar()->overflowButton()->click();
          }),
    scene(u"touch_bar"_s,
          [](Call& call) {
              // The desktop is shared with other scenes, so its old value is put back as soon as
              // the window has been opened.
              const bool hadTouchBar = Desktop::current().hasTouchBar();
              Desktop::current().hasTouchBar.set(true);
              call.open();
              Desktop::current().hasTouchBar.set(hadTouchBar);
          }),
    scene(u"comment"_s, [](Call& call) { call.open().press(u"Comment"_s); }),
    scene(u"screen_sharing"_s, [](Call& call) { call.open().press(u"ScreenShare"_s); }),
    scene(u"text_recognition"_s,
          [](Call& call) {
              // At 1280 x 720 this point is (243.2, 28.8) in the room, inside the router's label.
              // The camera reveals the text only after a delay, hence the wait.
              call.open().host->camera->addMarkerAtPoint({0.69, 0.54});
              call.stage.waitUntil([&] { return !call.host->camera->windowHidden(); });
          }),
    translating(u"translation/recording"_s, OLARTranslationState::Recording),
    translating(u"translation/loading"_s, OLARTranslationState::Translating),
    translating(u"translation/sent"_s, OLARTranslationState::Sent),
    scene(u"boxes/speech_permission"_s,
          [](Call& call) {
              call.host->translation->failure = OLARTranslationError::MissingPermission;
              call.open().press(u"Translate"_s);
          }),
    scene(u"boxes/recording_declined"_s,
          [](Call& call) {
              call.host->recording->startFailure = OLARStartRecordingError::AccessDenied;
              call.open().press(u"Record"_s);
          }),
    scene(u"boxes/sharing_failed"_s,
          [](Call& call) {
              call.host->screenSharing->failure = OLARScreenSharingError::NotSupported;
              call.open().press(u"ScreenShare"_s);
          }),
    scene(u"boxes/no_file_transfer"_s,
          [](Call& call) {
              // Must come before open(), which passes the module to the window.
              call.files = nullptr;
              call.open().press(u"SendFile"_s);
          }),
    scene(u"boxes/screenshot_not_saved"_s,
          [](Call& call) {
              // The folder in the path does not exist, so saving fails and the error goes to a
              // message box.
              const QImage image = call.open().controller->window()->screenshotContent();
              if (const auto saved = saveScreenshot(image, {QUrl::fromLocalFile(u"/no such folder/Router.jpg"_s)});
                  !saved)
                  showVantorError(*messageBoxFactory(), saved.error());
          }),
    scene(u"boxes/session_report"_s,
          [](Call& call) {
              // Takes the place of a recording or a saved screenshot, either of which would raise
              // this flag.
              call.host->report->shouldDialogBeShown.set(true);
              call.open().controller->close();
          }),
};

} // namespace
} // namespace ol::sample
