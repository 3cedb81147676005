/*
 * Describes the window's commands once, in commands(), and builds both the toolbar and the touch
 * bar from that list. Titles, icons and enabled states are mostly closures that look up the view
 * models when called, so they give the state of that moment. makeToolbar() and makeTouchBar() each
 * fetch their own list and differ in what they leave out or add. The three state queries at the
 * top also serve the command handlers, which use them to choose between start and stop.
 */
#include "augmented_reality/ARTexts.h"
#include "augmented_reality/OLARClientWindowController.h"
#include "core_ui/assets/Assets.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/touch_bar/OLTouchBar.h"
#include "core_ui/windows/OLWindow.h"

namespace ol {
namespace {

using namespace L10nGlobal;

constexpr int maximumTitleWidth = 150;

template <typename Condition>
Reader<QString> titleWhile(Condition condition, Text<> title, Text<> otherwise)
{
    // The condition is called at each read, not once here. The title names what a click would do,
    // so callers pass the "stop" text for the time that the condition holds.
    return [=] { return QString(condition() ? title : otherwise); };
}

template <typename Condition>
Reader<QIcon> imageWhile(Condition condition, const QString& name, const QString& otherwise)
{
    // The names arrive as references, but [=] copies the strings, so the reader may outlive the
    // temporaries passed to it.
    return [=] { return icon(condition() ? name : otherwise); };
}

QString menuMicrophoneTitle(OLMicrophoneState state)
{
    // There is no default, so the compiler can warn when an enumerator is added without a title.
    // The empty return below only serves a value outside the enumeration.
    switch (state) {
    case OLMicrophoneState::On:
        return IDS_AR_TOOLBAR_MICROPHONE_TURN_OFF;
    case OLMicrophoneState::Off:
        return IDS_AR_TOOLBAR_MICROPHONE_TURN_ON;
    case OLMicrophoneState::Unavailable:
        return IDS_AR_TOOLBAR_MICROPHONE_UNAVAILABLE;
    }
    return {};
}

} // namespace

/// One command, as the toolbar, its overflow menu and the touch bar all show it.
struct OLARClientWindowController::Command {
    QString identifier;
    /// Empty for a command that the touch bar lacks.
    QString touchBarSuffix;
    // Puts a gap before the command in the toolbar. The touch bar does not use it.
    bool beginsGroup = false;
    Reader<QString> title;
    Reader<QIcon> image;
    // Holds for both bars, unlike `touchBarEnabled`, which the touch bar combines with it.
    Reader<bool> enabled = true;
    Reader<bool> hidden;
    ToolbarAction action;

    // The touch bar alone
    Reader<bool> toggled;
    Reader<bool> touchBarEnabled = true;
    /// Whether being hidden at the start leaves it out for good.
    bool isLeftOutWhenHidden = false;
};

bool OLARClientWindowController::isStreamInBackground() const
{
    return m_viewModels.videoViewModel->streamState() == OLARStreamState::InBackground;
}

bool OLARClientWindowController::isSharingScreen() const
{
    // With no view model nothing can be shared, so null counts as not sharing and callers need no
    // test of their own.
    const auto& sharing = m_viewModels.screenSharingViewModel;
    return sharing && sharing->screenSharingState() == OLARScreenSharingState::Sharing;
}

bool OLARClientWindowController::isRecording() const
{
    const auto& recording = m_viewModels.sessionRecordingViewModel;
    return recording && recording->recordingState() == OLARRecordingState::Recording;
}

std::vector<OLARClientWindowController::Command> OLARClientWindowController::commands()
{
    using Self = OLARClientWindowController;
    // These are references to members or to the objects behind them, so closures that capture them
    // stay valid after this method returns, for as long as the controller keeps its view models. A
    // closure made here is a local and must be captured by value instead.
    const ViewModels& models = m_viewModels;
    OLARVideoViewModel& video = *models.videoViewModel;
    OLARCameraControlViewModel& camera = *models.cameraControlViewModel;
    const auto& microphone = models.localVoipViewModel->microphoneState;

    const auto microphoneOn = [&] { return microphone() == OLMicrophoneState::On; };
    const auto streaming = [&] { return video.streamState() == OLARStreamState::Streaming; };
    const auto lightOn = [&] { return camera.flashlightState() == OLARFlashlightState::On; };
    const auto zoomedIn = [&] { return camera.zoomState() == OLARZoomState::ZoomedIn; };
    const auto recording = [this] { return isRecording(); };
    const auto sharing = [this] { return isSharingScreen(); };
    // Every state but Idle counts, Sent included, so the title offers to cancel until the state is
    // Idle again.
    const auto translating = [&] {
        return models.translationViewModel
               && models.translationViewModel->translationState() != OLARTranslationState::Idle;
    };

    // Microphone, VoipPreferences and Translate do not use this and so stay enabled in the toolbar
    // while the screen is shared.
    const auto toolbarButtonsEnabled = [this] { return !isSharingScreen(); };
    // Flashlight and zoom act on the live camera, so a stream that is not running disables them,
    // as does sharing the screen. `sharing` and `streaming` are copied in because they are locals.
    const auto cameraButtonsEnabled = [&models, sharing, streaming] {
        return models.screenSharingViewModel && !sharing() && streaming();
    };
    // The null test has to come before the call. The view model can also disable the button for
    // reasons of its own.
    const auto recordingButtonEnabled = [&models, sharing] {
        return !sharing() && models.sessionRecordingViewModel
               && models.sessionRecordingViewModel->recordingButtonEnabled();
    };

    // The order here is the order in both bars. Designated initializers must follow the order of
    // the fields in Command, so a field moved there has to move here too. A `hidden` given as a
    // plain value, as for Record, is settled when the list is built, while a closure, as for
    // StreamStateToggle, is asked again at each read.
    return {
        {.identifier = u"Microphone"_s,
         .touchBarSuffix = u"microphone"_s,
         .title = [&] { return menuMicrophoneTitle(microphone()); },
         .image = imageWhile(microphoneOn, u"ar_microphone_on"_s, u"ar_microphone_off"_s),
         .action = &Self::toggleMicrophone,
         .toggled = microphoneOn,
         .touchBarEnabled = [&] { return microphone() != OLMicrophoneState::Unavailable; }},
        {.identifier = u"StreamStateToggle"_s,
         .touchBarSuffix = u"streamstatetoggle"_s,
         .title = titleWhile(streaming, IDS_RS_AR_STREAM_PAUSE, IDS_RS_AR_STREAM_RESUME),
         .image = imageWhile(streaming, u"ar_stream_pause"_s, u"ar_stream_resume"_s),
         .enabled = toolbarButtonsEnabled,
         .hidden = [&] { return !video.isPauseVideoStreamFromClientSupported(); },
         .action = [&] { video.toogleVideoStreamState(); },
         .isLeftOutWhenHidden = true},

        {.identifier = u"RemoveLastMarker"_s,
         .touchBarSuffix = u"removelastmarker"_s,
         .beginsGroup = true,
         .title = IDS_AR_TOOLBAR_REMOVE_LAST_MARKER.format(),
         .image = icon(u"ar_remove_last_marker"_s),
         .enabled = toolbarButtonsEnabled,
         .action = &Self::removeLastMarker},
        {.identifier = u"RemoveAllMarkers"_s,
         .touchBarSuffix = u"removeallmarkers"_s,
         .title = IDS_AR_TOOLBAR_REMOVE_ALL_MARKERS.format(),
         .image = icon(u"ar_remove_all_markers"_s),
         .enabled = toolbarButtonsEnabled,
         .action = &Self::removeAllMarkers},

        {.identifier = u"VoipPreferences"_s,
         .touchBarSuffix = u"voippreferences"_s,
         .beginsGroup = true,
         .title = IDS_AR_TOOLBAR_VOIP_PREFERENCES.format(),
         .image = icon(u"ar_voip_preferences"_s),
         .action = &Self::openVoIPPreferences},
        {.identifier = u"Comment"_s,
         .title = IDS_AR_TOOLBAR_COMMENT.format(),
         .image = icon(u"comment"_s),
         .enabled = toolbarButtonsEnabled,
         .action = &Self::showSessionComment},
        {.identifier = u"SendFile"_s,
         .touchBarSuffix = u"sendfile"_s,
         .title = IDS_AR_TOOLBAR_SEND_FILE.format(),
         .image = icon(u"ar_send_file"_s),
         .enabled = toolbarButtonsEnabled,
         .action = &Self::sendFileAction},

        {.identifier = u"ScreenShot"_s,
         .touchBarSuffix = u"screenshot"_s,
         .beginsGroup = true,
         .title = IDS_AR_TOOLBAR_SCREENSHOT.format(),
         .image = icon(u"ar_screenshot"_s),
         .enabled = toolbarButtonsEnabled,
         .action = &Self::takeScreenShot},
        {.identifier = u"Record"_s,
         .touchBarSuffix = u"sessionrecording"_s,
         .title = titleWhile(recording, IDS_AR_RECORD_STOP, IDS_AR_RECORD_START),
         .image = imageWhile(recording, u"ar_record_stop"_s, u"ar_record_start"_s),
         .enabled = recordingButtonEnabled,
         .hidden = !models.sessionRecordingViewModel,
         .action = &Self::toggleRecording,
         .isLeftOutWhenHidden = true},
        {.identifier = u"ScreenShare"_s,
         .touchBarSuffix = u"screenSharing"_s,
         .title = titleWhile(sharing, IDS_AR_SCREENSHARE_STOP, IDS_AR_SCREENSHARE_START),
         .image = imageWhile(sharing, u"ar_screenshare_stop"_s, u"ar_screenshare_start"_s),
         .enabled = toolbarButtonsEnabled,
         .hidden = !models.screenSharingViewModel,
         .action = &Self::toggleScreenShare,
         .toggled = sharing},

        {.identifier = u"Flashlight"_s,
         .touchBarSuffix = u"flashlight"_s,
         .beginsGroup = true,
         .title = titleWhile(lightOn, IDS_AR_FLASHLIGHT_OFF, IDS_AR_FLASHLIGHT_ON),
         .image = imageWhile(lightOn, u"ar_flashlight_on"_s, u"ar_flashlight_off"_s),
         .enabled = cameraButtonsEnabled,
         .hidden = camera.flashlightButtonHidden,
         .action = [&] { camera.toggleFlashlight(); }},
        {.identifier = u"Zoom"_s,
         .touchBarSuffix = u"zoom"_s,
         .title = titleWhile(zoomedIn, IDS_AR_ZOOM_OUT, IDS_AR_ZOOM_IN),
         .image = imageWhile(zoomedIn, u"ar_zoom_out"_s, u"ar_zoom_in"_s),
         .enabled = cameraButtonsEnabled,
         .hidden = camera.zoomButtonHidden,
         .action = [&] { camera.toggleZoom(); }},
        {.identifier = u"Translate"_s,
         .touchBarSuffix = u"translate"_s,
         .title = titleWhile(translating, IDS_AR_TRANSLATE_CANCEL, IDS_AR_TRANSLATE_START),
         .image = icon(u"ar_translate"_s),
         .hidden = !models.translationViewModel,
         .action = &Self::toggleTranslation,
         .isLeftOutWhenHidden = true},
    };
}

OLToolbar* OLARClientWindowController::makeToolbar()
{
    // Leave asks the window to close instead of ending the session here, so it takes the same path
    // as any other request to close the window.
    std::vector<OLToolbarItemParameter> items{
        {.identifier = u"Title"_s,
         .type = ToolbarItemType::Label,
         .label = m_viewModels.titleViewModel->title,
         .visibilityPriority = 1,
         .width = maximumTitleWidth},
        {.identifier = u"Leave"_s,
         .label = IDS_AR_TOOLBAR_LEAVE.format(),
         .image = icon(u"close"_s, ColorRole::Bad),
         .visibilityPriority = 1,
         .action = [this] { window()->performClose(); }},
        toolbarFlexibleSpace(),
    };
    // Hidden commands are added as well, with their `hidden` reader. The 13 commands, 4 of which
    // begin a group, give 17 items here, and with the three above and the closing space the
    // toolbar has 21.
    for (const Command& command : commands()) {
        if (command.beginsGroup)
            items.push_back(toolbarSpacer(Gap::Medium));
        items.push_back({.identifier = command.identifier,
                         .label = command.title,
                         .image = command.image,
                         .enabled = command.enabled,
                         .hidden = command.hidden,
                         .action = command.action});
    }
    items.push_back(toolbarFlexibleSpace());
    return new OLToolbar(this, std::move(items));
}

OLTouchBar OLARClientWindowController::makeTouchBar()
{
    OLTouchBar bar{.owner = this};
    for (const Command& command : commands()) {
        // The order matters: `hidden` is read only for commands with the flag set, each of which
        // supplies it. Without a recording view model Record is dropped for good, whereas
        // ScreenShare, which lacks the flag, would be added but hidden. Comment has no suffix and
        // is skipped, so at most 12 items remain.
        if (command.touchBarSuffix.isEmpty() || (command.isLeftOutWhenHidden && command.hidden()))
            continue;
        // The list is a temporary that ends with the loop, so the closure copies the command
        // instead of referring to it. An unavailable microphone is disabled here through
        // `touchBarEnabled`, while in the toolbar it stays enabled and only its title changes.
        bar.items.push_back({.identifier = u"com.orvalink.orvalink.ar.touchbar."_s + command.touchBarSuffix,
                             .title = command.title,
                             .image = command.image,
                             .toggled = command.toggled,
                             .enabled = [command] { return command.enabled() && command.touchBarEnabled(); },
                             .hidden = command.hidden,
                             .action = command.action});
    }
    return bar;
}

} // namespace ol
