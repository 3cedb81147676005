#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarMenuController.h"

#include "core_ui/menus/OLMenu.h"
#include "session_windows/remote_control/toolbar/OLResolutionDetermination.h"
#include "session_windows/remote_control/toolbar/SessionToolbarTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ol {
namespace {

using namespace L10nGlobal;

constexpr int MonitorsTag = 330;
constexpr int ResolutionsTag = 340;
/// The count comes from the other computer, and a menu of millions would freeze this one.
constexpr int MostMonitorsListed = 64;

template <typename T>
Reader<bool> equals(const Observable<T>& value, T expected)
{
    return [&value, expected] { return value() == expected; };
}

QString resolutionTitle(QSizeF size)
{
    const auto whole = [](double length) {
        return std::isnan(length) ? 0 : quint32(std::clamp<double>(length, 0, std::numeric_limits<quint32>::max()));
    };
    return u"%1 x %2"_s.arg(whole(size.width())).arg(whole(size.height()));
}

} // namespace

OLRemoteControlToolbarMenuController::OLRemoteControlToolbarMenuController(
    std::weak_ptr<RemoteControlMenuTarget> client, std::shared_ptr<OLToolbarViewModelComposition> composition)
    : m_client(std::move(client))
    , m_models(std::move(composition))
{
}

ui::OLRemoteControlToolbarMenu OLRemoteControlToolbarMenuController::newMenus()
{
    return {actionsMenu(), viewMenu(),       avMenu(),         extrasMenu(),
            fileMenu(),    winUIEventMenu(), taskchainsMenu(), scriptsMenu()};
}

std::shared_ptr<OLMenu> OLRemoteControlToolbarMenuController::actionsMenu()
{
    const auto& remote = *m_models->remoteInteractionViewModel;
    const auto& session = *m_models->sessionInteractionViewModel;
    const auto canBlock = equals(remote.blackScreenState, OLBlackScreenState::Available);

    MenuEntries items{
        {.title = IDS_CTRL_ALT_DEL, .enabled = remote.ctrlAltDelEnabled, .action = send(&Client::actionsCAD)},
        {.title = IDS_TB_ACTIONS_SYSTEM_KEYS,
         .checked = remote.sendsSystemKeyCombinations,
         .action = send(&Client::actionsSendSystemKeyCombinations)},
        menuSeparator(),
        {.title = IDS_TB_ACTIONS_LOCK,
         .enabled = session.lockComputerEnabled,
         .action = send(&Client::actionsLockWorkstation)},
        {.title = IDS_TB_ACTIONS_LOCK_AT_END,
         .checked = equals(session.autoLockOnSessionEndState, OLAutoLockState::On),
         .enabled = session.lockComputerEnabled,
         .action = send(&Client::actionsLockWorkstation_SessionEnd)},
        {.title = IDS_TB_ACTIONS_REBOOT_MENU,
         .items =
             {
                 {.title = IDS_TB_ACTIONS_LOGOFF,
                  .enabled = session.logOffEnabled,
                  .action = send(&Client::actionsRebootLogoff)},
                 {.title = IDS_TB_ACTIONS_REBOOT,
                  .enabled = session.rebootEnabled,
                  .action = send(&Client::actionsRebootReboot)},
                 {.title = IDS_TB_ACTIONS_SAFE_REBOOT,
                  .enabled = session.safeRebootEnabled,
                  .action = send(&Client::actionsRebootRebootSafemode)},
             }},
        menuSeparator(),
        {.title = IDS_TB_ACTIONS_BLOCK_INPUT,
         .toolTip = [this] { return showToggleRemoteInputToolTip(); },
         .checked = remote.serverInputDisabled,
         .enabled = canBlock,
         .action = send(&Client::actionsDisableRemoteInput)},
        {.title = IDS_TB_ACTIONS_BLACK_SCREEN,
         .toolTip = [this] { return showBlackScreenToolTip(); },
         .checked = remote.blackScreenShown,
         .enabled = canBlock,
         .action = send(&Client::actionsShowBlackScreen)},
        menuSeparator(),
        {.title = IDS_TB_ACTIONS_STICKY_NOTE,
         .enabled = m_models->leaveStickyNoteViewModel->leaveStickyNoteEnabled,
         .action = send(&Client::actionsLeaveStickyNote)},
        {.title = IDS_TB_ACTIONS_SWITCH_SIDES,
         .enabled = m_models->communicationViewModel->changeDirectionEnabled,
         .action = send(&Client::actionsSwitchSides)},
    };
    return makeMenu(this, std::move(items));
}

std::shared_ptr<OLMenu> OLRemoteControlToolbarMenuController::viewMenu()
{
    const auto& monitors = *m_models->remoteMonitorViewModel;
    const auto& quality = *m_models->qualityViewModel;
    const auto scalingIs = [this](OLScalingMode mode) {
        return [this, mode] {
            const auto client = m_client.lock();
            return client && client->scalingMode() == mode;
        };
    };

    MenuEntries items{
        {.title = IDS_TB_VIEW_SCALED,
         .checked = scalingIs(OLScalingMode::Scaled),
         .action = send(&Client::viewScalingScaled)},
        {.title = IDS_TB_VIEW_ORIGINAL,
         .checked = scalingIs(OLScalingMode::Original),
         .action = send(&Client::viewScalingOriginal)},
        menuSeparator(),
        {.title = IDS_TB_VIEW_QUALITY, .items = qualityItems()},
        {.title = IDS_TB_VIEW_MONITORS,
         .tag = MonitorsTag,
         .needsUpdate = [this](OLMenu& menu) { menu.setItems(monitorItems()); }},
        {.title = IDS_TB_VIEW_RESOLUTION,
         .tag = ResolutionsTag,
         .enabled = [&monitors] { return !monitors.screenResolutions().isEmpty(); },
         .needsUpdate = [this](OLMenu& menu) { menu.setItems(resolutionItems()); }},
        menuSeparator(),
        {.title = IDS_TB_VIEW_SINGLE_WINDOW,
         .checked = monitors.singleWindowSelected,
         .enabled = monitors.singleWindowEnabled,
         .action = send(&Client::viewToggleSingleWindow)},
        {.title = IDS_TB_VIEW_HIDE_WALLPAPER,
         .checked = quality.wallpaperRemoved,
         .action = send(&Client::viewRemoveWallpaper)},
        {.title = IDS_TB_VIEW_REMOTE_CURSOR,
         .checked = quality.remoteCursorShown,
         .action = send(&Client::viewToggleRemoteCursor)},
        {.title = IDS_TB_VIEW_REFRESH, .action = send(&Client::viewRefresh)},
    };
    return makeMenu(this, std::move(items));
}

std::shared_ptr<OLMenu> OLRemoteControlToolbarMenuController::avMenu()
{
    const auto& offers = *m_models->communicationViewModel;
    MenuEntries items{
        {.title = IDS_TB_AV_CHAT, .enabled = offers.widgetChatEnabled, .action = send(&Client::avChat)},
        {.title = IDS_TB_AV_AUDIO_CONFERENCE,
         .enabled = offers.widgetAudioConferenceEnabled,
         .action = send(&Client::avAudioConference)},
        {.title = IDS_TB_AV_VIDEO, .enabled = offers.widgetVideoEnabled, .action = send(&Client::avVideo)},
        {.title = IDS_TB_AV_WHITEBOARD,
         .enabled = offers.widgetWhiteboardEnabled,
         .action = send(&Client::avWhiteboard)},
        menuSeparator(),
        {.title = IDS_TB_AV_REMOTE_SOUND,
         .checked = offers.remoteSoundOn,
         .enabled = offers.remoteSoundEnabled,
         .action = send(&Client::avToggleRemoteSound)},
    };
    return makeMenu(this, std::move(items));
}

std::shared_ptr<OLMenu> OLRemoteControlToolbarMenuController::extrasMenu()
{
    using State = OLScreenRecordingState;
    const auto& recording = *m_models->sessionRecordingViewModel;
    const auto& state = recording.screenRecordingState;
    const auto& printing = *m_models->remotePrintingViewModel;

    MenuEntries items{
        {.title = IDS_TB_EXTRAS_INVITE, .action = send(&Client::extrasInviteToRemoteControl)},
        menuSeparator(),
        {.title =
             [&state] {
                 return state() == State::Paused ? IDS_TB_EXTRAS_RECORD_RESUME() : IDS_TB_EXTRAS_RECORD_START();
             },
         .enabled = recording.screenRecordingEnabled,
         .hidden = equals(state, State::Recording),
         .action = send(&Client::extrasRecordStart)},
        {.title = IDS_TB_EXTRAS_RECORD_PAUSE,
         .hidden = [&state] { return state() != State::Recording; },
         .action = send(&Client::extrasRecordPause)},
        {.title = IDS_TB_EXTRAS_RECORD_STOP,
         .enabled = [&state] { return state() != State::Stopped; },
         .action = send(&Client::extrasRecordStop)},
        menuSeparator(),
        {.title = IDS_TB_EXTRAS_PRINTING,
         .checked = printing.remotePrintingActive,
         .enabled = printing.remotePrintingEnabled,
         .action = send(&Client::extrasRemotePrinting)},
        {.title = IDS_TB_REMOTEUPDATE_TOOLTIP,
         .enabled = m_models->remoteUpdateViewModel->remoteUpdateAvailable,
         .action = send(&Client::extrasRemoteUpdate)},
        {.title = IDS_TB_EXTRAS_CONNECTION_INFO, .action = send(&Client::extrasConnectionInfo)},
    };
    return makeMenu(this, std::move(items));
}

std::shared_ptr<OLMenu> OLRemoteControlToolbarMenuController::fileMenu()
{
    const auto& offers = *m_models->communicationViewModel;
    MenuEntries items{
        {.title = IDS_TB_FILE_TRANSFER, .enabled = offers.fileTransferEnabled, .action = send(&Client::fileTransfer)},
        {.title = IDS_TB_FILE_SHARE,
         .enabled = [&offers] { return offers.fileShareLocalEnabled() || offers.fileShareCloudEnabled(); },
         .action = send(&Client::fileShare)},
    };
    return makeMenu(this, std::move(items));
}

std::shared_ptr<OLMenu> OLRemoteControlToolbarMenuController::winUIEventMenu()
{
    MenuEntries items{
        {.title = IDS_TB_WINUIEVENTS_START, .action = send(&Client::winUIEventStartmenu_Center)},
        {.title = IDS_TB_WINUIEVENTS_APP_BAR, .action = send(&Client::winUIEventAppsbar)},
        {.title = IDS_TB_WINUIEVENTS_SIDE_BAR, .action = send(&Client::winUIEventCharmbar)},
        {.title = IDS_TB_WINUIEVENTS_SWITCH_APP, .action = send(&Client::winUIEventSwitchapp)},
        {.title = IDS_TB_WINUIEVENTS_SNAP, .action = send(&Client::winUIEventSnap)},
    };
    return makeMenu(this, std::move(items));
}

MenuEntries OLRemoteControlToolbarMenuController::qualityItems() const
{
    using enum OLQualityMode;
    const auto& mode = m_models->qualityViewModel->qualityMode;
    return {
        {.title = IDS_TB_VIEW_QUALITY_AUTO, .checked = equals(mode, Auto), .action = send(&Client::viewQualityAuto)},
        {.title = IDS_TB_VIEW_QUALITY_SPEED, .checked = equals(mode, Speed), .action = send(&Client::viewQualitySpeed)},
        {.title = IDS_TB_VIEW_QUALITY_BEST,
         .checked = equals(mode, Quality),
         .action = send(&Client::viewQualityQuality)},
        {.title = IDS_TB_VIEW_QUALITY_CUSTOM,
         .checked = equals(mode, Custom),
         .action = send(&Client::viewQualityCustom)},
        menuSeparator(),
        {.title = IDS_TB_VIEW_QUALITY_EDIT, .action = send(&Client::viewQualityEditCustom)},
    };
}

MenuEntries OLRemoteControlToolbarMenuController::monitorItems() const
{
    const auto& monitors = *m_models->remoteMonitorViewModel;
    const int count = std::min(monitors.numberOfMonitors(), MostMonitorsListed);
    const auto item = [&](int number, const QString& title, bool enabled) {
        return MenuEntry{.title = title,
                         .tag = number,
                         .checked = monitors.selectedMonitor() == number,
                         .enabled = enabled,
                         .action = send(&Client::viewMonitor, number)};
    };

    MenuEntries items{item(OLRemoteMonitorViewModel::AllMonitors, IDS_SERVER_TB_SHOWALLMONITORS, count > 1),
                      menuSeparator()};
    for (int number = 0; number < count; ++number)
        items.push_back(item(number, monitors.nameForMonitorWithIndex(number), true));
    return items;
}

MenuEntries OLRemoteControlToolbarMenuController::resolutionItems() const
{
    const auto& monitors = *m_models->remoteMonitorViewModel;
    const QList<OLScreenResolution> offered = monitors.screenResolutions();
    QList<QSizeF> sizes;
    for (const OLScreenResolution& entry : offered)
        sizes.append(entry.resolution);
    const OLResolutionDetermination marks(sizes, monitors.remoteOriginalResolution());

    MenuEntries items;
    for (int index = 0; index < offered.size(); ++index) {
        items.push_back({.title = resolutionTitle(sizes[index]),
                         .tag = index,
                         .toolTip = marks.bestRatingIndex == index ? IDS_TB_VIEW_RESOLUTION_SUITS() : QString(),
                         .checked = marks.bestFitIndex == index,
                         .mixed = marks.bestRatingIndex == index,
                         .action = send(&Client::viewScreenResolution, offered[index].identifier)});
    }
    return items;
}

QString OLRemoteControlToolbarMenuController::showBlackScreenToolTip() const
{
    switch (m_models->remoteInteractionViewModel->blackScreenState()) {
    case OLBlackScreenState::NoServiceRunning:
        return IDS_BLACKSCREEN_DISABLED_NO_SERVICE_RUNNING;
    case OLBlackScreenState::AccessibilityNotSet:
        return IDS_BLACKSCREEN_DISABLED_ACCESSIBILITY_NOT_SET;
    default:
        return {};
    }
}

QString OLRemoteControlToolbarMenuController::showToggleRemoteInputToolTip() const
{
    switch (m_models->remoteInteractionViewModel->blackScreenState()) {
    case OLBlackScreenState::NoServiceRunning:
        return IDS_INPUT_BLOCKER_DISABLED_NO_SERVICE_RUNNING;
    case OLBlackScreenState::AccessibilityNotSet:
        return IDS_INPUT_BLOCKER_DISABLED_ACCESSIBILITY_NOT_SET;
    default:
        return {};
    }
}

} // namespace ol
