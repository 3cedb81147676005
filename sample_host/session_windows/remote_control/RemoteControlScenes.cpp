/*
 * Defines named scenes that bring a sample remote control window into a certain state, such as
 * connecting, with a menu open or with a message showing. Except for the connecting scene, they
 * start from showRunning(), which installs a window, connects it and lets it settle. They then
 * reach into its client view, toolbar or view models for the rest. menu(), submenu() and command()
 * build scene functions for cases that differ only in a menu or a handler.
 */
#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLMenuItem.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/toolbar/OLToolbarItem.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/session_windows/remote_control/SampleRemoteControlWindow.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "session_windows/remote_control/OLRemoteControlClientViewController.h"
#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarController.h"

namespace ol::sample {
namespace {

using Client = OLRemoteControlClientViewController;
using Open = std::function<void(Stage&)>;

// Positions of the buttons within the Tools toolbar item. They are used as indexes, so their order
// must match the buttons: View, for example, picks the one at 1.
enum ToolSegment { Actions, View, Communicate, Tools };

// The reference is good only as long as the stage holds the sample. Settling comes last because
// callers go straight on to the client view and the toolbar.
SampleRemoteControlWindow& showRunning(Stage& stage)
{
    const auto sample = stage.make<SampleRemoteControlWindow>();
    sample->install();
    sample->screen->connectDirectly();
    stage.settle();
    return *sample;
}

// Needs a connected window: the cast throws if the content is anything but the client view.
Client& clientOf(const SampleRemoteControlWindow& sample)
{
    return dynamic_cast<Client&>(*sample.clientWindow->clientWindowContent());
}

OLToolbar& toolbarOf(const SampleRemoteControlWindow& sample)
{
    return dynamic_cast<OLToolbar&>(*sample.clientWindow->window()->toolbar());
}

// Items with a single button use segment 0. The segment must exist, because it is an index into
// the item's buttons.
OLMenu& dropMenu(const SampleRemoteControlWindow& sample, const QString& identifier, int segment = 0)
{
    OLPullDownButton* button = toolbarOf(sample).item(identifier)->buttons().at(segment);
    button->popUp();
    return *button->pullDownMenu();
}

Open menu(const QString& identifier, int segment = 0)
{
    // Captures by value, because the function runs long after the arguments are gone.
    return [=](Stage& stage) { dropMenu(showRunning(stage), identifier, segment); };
}

Open submenu(ToolSegment segment, const QString& title)
{
    return [=](Stage& stage) {
        OLMenu& parent = dropMenu(showRunning(stage), ToolbarItem_Identifier_Tools, segment);
        // Kept in a variable, so the iterator found below does not point into a temporary list.
        const auto items = parent.items();
        // An item with exactly this title must exist, because the result is dereferenced directly.
        // If a menu title changes, the table below has to follow.
        parent.setActiveAction(*std::ranges::find(items, title, &OLMenuItem::title));
    };
}

Open command(void (Client::*handler)())
{
    return [=](Stage& stage) { std::invoke(handler, clientOf(showRunning(stage))); };
}

void showConnecting(Stage& stage)
{
    const auto sample = stage.make<SampleRemoteControlWindow>();
    // Set before install(), which hands isSignedIn on to the screen.
    sample->isSignedIn.set(false);
    sample->install();
    sample->screen->connectThroughWaitingRoom();
}

void showNarrow(Stage& stage)
{
    const auto& sample = showRunning(stage);
    sample.clientWindow->window()->setContentSize({560, 315});
    // The toolbar needs to adapt to the new width before its overflow button can be opened.
    stage.settle();
    toolbarOf(sample).overflowButton()->popUp();
}

void showRecordingAndLocking(Stage& stage)
{
    Client& client = clientOf(showRunning(stage));
    client.actionsLockWorkstation_SessionEnd();
    client.extrasRecordStart();
}

void showTouchBar(Stage& stage)
{
    Desktop::current().hasTouchBar.set(true);
    // The desktop outlives the scene, so the touch bar has to be switched off again for the scenes
    // that follow.
    stage.onClose([] { Desktop::current().hasTouchBar.set(false); });
    showRunning(stage);
}

void showUnavailableScripts(Stage& stage)
{
    const auto& sample = showRunning(stage);
    // Comes before the menu is opened, so that it opens in the unavailable state.
    sample.screen->toolbar->remoteScriptingViewModel->remoteScriptingState.set(OLRemoteScriptingState::NotLoggedIn);
    dropMenu(sample, ToolbarItem_Identifier_Scripts);
}

void showDashboardPreview(Stage& stage)
{
    const auto& sample = showRunning(stage);
    // The sample dashboard starts with its pages, so the preview has to be asked for before the
    // dashboard is opened.
    sample.screen->toolbar->dashboardViewModel()->shouldDisplayDashboardPreview.set(true);
    clientOf(sample).toolbarToggleDashboard();
}

void showMonitorNote(Stage& stage)
{
    showRunning(stage).screen->toolbar->remoteMonitorViewModel->promptMultipleMonitorsBlockCallback({});
}

void showPrintJob(Stage& stage)
{
    showRunning(stage).screen->commands->receivePrintJob(u"Invoice 2041.pdf"_outside, 3);
}

void showInvitationNotSupported(Stage& stage)
{
    const auto& sample = showRunning(stage);
    // Turned off before the command runs, so that the client finds invitations unavailable.
    sample.screen->commands->inviteParticipantEnabled.set(false);
    clientOf(sample).extrasInviteToRemoteControl();
}

// While this table is being built, menu(), submenu() and command() only create functions. No
// window is made until one of them is called with a stage.
const Scenes scenes{
    {u"session_windows/remote_control/connecting"_s, showConnecting},
    {u"session_windows/remote_control/running"_s, showRunning},
    {u"session_windows/remote_control/narrow"_s, showNarrow},
    {u"session_windows/remote_control/recording"_s, showRecordingAndLocking},
    {u"session_windows/remote_control/touch_bar"_s, showTouchBar},
    {u"session_windows/remote_control/menu/actions"_s, submenu(Actions, u"Sign out or restart"_s)},
    {u"session_windows/remote_control/menu/quality"_s, submenu(View, u"Quality"_s)},
    {u"session_windows/remote_control/menu/monitors"_s, submenu(View, u"Monitors"_s)},
    {u"session_windows/remote_control/menu/resolutions"_s, submenu(View, u"Resolution"_s)},
    {u"session_windows/remote_control/menu/communicate"_s, menu(ToolbarItem_Identifier_Tools, Communicate)},
    {u"session_windows/remote_control/menu/tools"_s, menu(ToolbarItem_Identifier_Tools, Tools)},
    {u"session_windows/remote_control/menu/files"_s, menu(ToolbarItem_Identifier_Filetansfer)},
    {u"session_windows/remote_control/menu/touch_commands"_s, menu(ToolbarItem_Identifier_WinUIEvent)},
    {u"session_windows/remote_control/menu/remote_tools"_s, menu(ToolbarItem_Identifier_Taskchains)},
    {u"session_windows/remote_control/menu/scripts"_s, menu(ToolbarItem_Identifier_Scripts)},
    {u"session_windows/remote_control/menu/scripts_unavailable"_s, showUnavailableScripts},
    {u"session_windows/remote_control/dashboard"_s, command(&Client::toolbarToggleDashboard)},
    {u"session_windows/remote_control/dashboard/preview"_s, showDashboardPreview},
    {u"session_windows/remote_control/comment"_s, command(&Client::toolbarSessionComment)},
    {u"session_windows/remote_control/connection_information"_s, command(&Client::extrasConnectionInfo)},
    {u"session_windows/remote_control/invitation"_s, command(&Client::extrasInviteToRemoteControl)},
    {u"session_windows/remote_control/invitation/not_supported"_s, showInvitationNotSupported},
    {u"session_windows/remote_control/monitor_note"_s, showMonitorNote},
    {u"session_windows/remote_control/print_job"_s, showPrintJob},
};

} // namespace
} // namespace ol::sample
