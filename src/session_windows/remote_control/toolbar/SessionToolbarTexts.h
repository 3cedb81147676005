/*
 * Gives the English wording of a remote control session's toolbar, its menus and the messages that
 * explain why an entry is unavailable. Each entry pairs an identifier with its text through
 * OL_TEXT, and code elsewhere refers to the identifier, so wording can change here without
 * touching the callers. The groups follow the menus, and the reasons stand with the feature they
 * belong to. The waiting room texts use the same namespace, so an identifier has to be unique
 * across both headers.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// The toolbar and the touch bar
OL_TEXT(IDS_TB_CLOSE_TOOLTIP, "Close the session");
OL_TEXT(IDS_TB_CLOSE_AND_LOCK_TOOLTIP, "Close the session and lock the remote computer");
OL_TEXT(IDS_CTRL_ALT_DEL, "Send Ctrl+Alt+Del");
OL_TEXT(IDS_CLIENTTOOLBAR_DASHBOARD, "Dashboard");
// Tells the user why the dashboard cannot be opened, so it fits the disabled state alone; the text
// above only names the button.
OL_TEXT(IDS_CLIENTTOOLBAR_DASHBOARD_TOOLTIP_DISABLED, "The dashboard is not available in this session");
OL_TEXT(IDS_TB_ACTIONS_TITLE, "Actions");
OL_TEXT(IDS_TB_VIEW_TITLE, "View");
OL_TEXT(IDS_TB_AV_TITLE, "Communicate");
OL_TEXT(IDS_TB_EXTRAS_TITLE, "Tools");
OL_TEXT(IDS_ASK_RC_ACCESS, "Ask for control");
OL_TEXT(IDS_TB_WINUIEVENTS_TOOLTIP, "Touch commands");
OL_TEXT(IDS_TB_MONITOR_TOOLTIP, "Next monitor");
OL_TEXT(IDS_CONNECTION_COMMENT, "Session comment");
// The product name is written into the string itself, here and in the black screen, input and
// remote tool reasons below, so a change of name has to visit each of them.
OL_TEXT(IDS_TB_REMOTEUPDATE_TOOLTIP, "Update Orvalink on the remote computer");
OL_TEXT(IDS_CLIENTTOOLBAR_TASKCHAINS, "Open a remote tool");
OL_TEXT(IDS_CLIENTTOOLBAR_SCRIPTS, "Run a script");

// Actions
OL_TEXT(IDS_TB_ACTIONS_LOCK, "Lock the remote computer");
OL_TEXT(IDS_TB_ACTIONS_LOCK_AT_END, "Lock when the session ends");
OL_TEXT(IDS_TB_ACTIONS_REBOOT_MENU, "Sign out or restart");
OL_TEXT(IDS_TB_ACTIONS_LOGOFF, "Sign out");
OL_TEXT(IDS_TB_ACTIONS_REBOOT, "Restart");
OL_TEXT(IDS_TB_ACTIONS_SAFE_REBOOT, "Restart in safe mode");
OL_TEXT(IDS_TB_ACTIONS_SYSTEM_KEYS, "Pass on system shortcuts");
OL_TEXT(IDS_TB_ACTIONS_BLOCK_INPUT, "Block remote mouse and keyboard");
OL_TEXT(IDS_TB_ACTIONS_BLACK_SCREEN, "Black out the remote screen");
OL_TEXT(IDS_TB_ACTIONS_STICKY_NOTE, "Leave a note");
OL_TEXT(IDS_TB_ACTIONS_SWITCH_SIDES, "Let your partner control this computer");
// Black screen and input blocking each have two reasons, a missing service and a missing
// permission. They are separate strings because the user needs a different remedy for each, and
// each names its feature, so the two pairs cannot be shared.
OL_TEXT(IDS_BLACKSCREEN_DISABLED_NO_SERVICE_RUNNING,
        "To black out the screen, Orvalink has to run as a service on the remote computer.");
OL_TEXT(IDS_BLACKSCREEN_DISABLED_ACCESSIBILITY_NOT_SET,
        "To black out the screen, Orvalink needs the accessibility permission on the remote computer.");
OL_TEXT(IDS_INPUT_BLOCKER_DISABLED_NO_SERVICE_RUNNING,
        "To block input, Orvalink has to run as a service on the remote computer.");
OL_TEXT(IDS_INPUT_BLOCKER_DISABLED_ACCESSIBILITY_NOT_SET,
        "To block input, Orvalink needs the accessibility permission on the remote computer.");

// View
OL_TEXT(IDS_TB_VIEW_SCALED, "Fit to window");
OL_TEXT(IDS_TB_VIEW_ORIGINAL, "Original size");
OL_TEXT(IDS_TB_VIEW_QUALITY, "Quality");
OL_TEXT(IDS_TB_VIEW_QUALITY_AUTO, "Automatic");
OL_TEXT(IDS_TB_VIEW_QUALITY_SPEED, "Fastest");
OL_TEXT(IDS_TB_VIEW_QUALITY_BEST, "Sharpest");
// Names the choice itself, while the next text is for editing it. The ellipsis there marks an
// entry that leads to a further step, as it does for inviting a contact and managing scripts.
OL_TEXT(IDS_TB_VIEW_QUALITY_CUSTOM, "Custom");
OL_TEXT(IDS_TB_VIEW_QUALITY_EDIT, "Edit custom quality…");
OL_TEXT(IDS_TB_VIEW_MONITORS, "Monitors");
OL_TEXT(IDS_TB_VIEW_RESOLUTION, "Resolution");
OL_TEXT(IDS_TB_VIEW_RESOLUTION_SUITS, "Suits your screen best");
OL_TEXT(IDS_TB_VIEW_SINGLE_WINDOW, "Show one window only");
OL_TEXT(IDS_TB_VIEW_HIDE_WALLPAPER, "Hide the wallpaper");
OL_TEXT(IDS_TB_VIEW_REMOTE_CURSOR, "Show remote cursor");
OL_TEXT(IDS_TB_VIEW_REFRESH, "Refresh");
// Belongs with the monitor texts above although its identifier starts differently, so a search by
// prefix would miss it.
OL_TEXT(IDS_SERVER_TB_SHOWALLMONITORS, "All monitors");

// Communicate and files
OL_TEXT(IDS_TB_AV_CHAT, "Chat");
OL_TEXT(IDS_TB_AV_AUDIO_CONFERENCE, "Voice call");
OL_TEXT(IDS_TB_AV_VIDEO, "Video");
OL_TEXT(IDS_TB_AV_WHITEBOARD, "Whiteboard");
OL_TEXT(IDS_TB_AV_REMOTE_SOUND, "Play the remote computer's sound");
OL_TEXT(IDS_TB_FILE_TRANSFER, "Open file transfer");
OL_TEXT(IDS_TB_FILE_SHARE, "Share files in the session");

// Tools
OL_TEXT(IDS_TB_EXTRAS_INVITE, "Invite a contact…");
// Starting and resuming have separate texts, so that going on with a paused recording does not
// read like beginning a new one.
OL_TEXT(IDS_TB_EXTRAS_RECORD_START, "Start recording");
OL_TEXT(IDS_TB_EXTRAS_RECORD_RESUME, "Resume recording");
OL_TEXT(IDS_TB_EXTRAS_RECORD_PAUSE, "Pause recording");
OL_TEXT(IDS_TB_EXTRAS_RECORD_STOP, "Stop recording");
OL_TEXT(IDS_TB_EXTRAS_PRINTING, "Print remote documents here");
OL_TEXT(IDS_TB_EXTRAS_CONNECTION_INFO, "Connection information");

// Touch commands
OL_TEXT(IDS_TB_WINUIEVENTS_START, "Start screen");
OL_TEXT(IDS_TB_WINUIEVENTS_APP_BAR, "App commands");
OL_TEXT(IDS_TB_WINUIEVENTS_SIDE_BAR, "System side bar");
OL_TEXT(IDS_TB_WINUIEVENTS_SWITCH_APP, "Switch apps");
OL_TEXT(IDS_TB_WINUIEVENTS_SNAP, "Snap the app to the side");

// Remote tools
OL_TEXT(IDS_TASKCHAINS_MENUOVERLAY_REMOTECLIENTOUTOFDATE, "Update Orvalink on the remote computer first");
OL_TEXT(IDS_TASKCHAINS_MENUOVERLAY_USERLOGGEDOFF_OR_SESSIONLOCKED, "Sign in to the remote computer or unlock it first");
OL_TEXT(IDS_TASKCHAINS_MENUOVERLAY_NOACCESS, "Your partner has not allowed this");
OL_TEXT(IDS_TASKCHAIN_OSX_ACTIVITYMANAGER, "Activity monitor");
OL_TEXT(IDS_TASKCHAIN_OSX_APPLICATIONS, "Applications");
OL_TEXT(IDS_TASKCHAIN_OSX_APPSTORE, "App store");
OL_TEXT(IDS_TASKCHAIN_OSX_SECURITYPREFERENCES, "Security settings");
// The same words appear again for Windows. Two identifiers let the wording for one platform change
// without the other.
OL_TEXT(IDS_TASKCHAIN_OSX_SWITCHUSER, "Switch user");
OL_TEXT(IDS_TASKCHAIN_OSX_SYSTEMPREFERENCES, "System settings");
OL_TEXT(IDS_TASKCHAIN_OSX_TERMINAL, "Terminal");
OL_TEXT(IDS_TASKCHAIN_OSX_USERANDGROUPS, "Users and groups");
OL_TEXT(IDS_TASKCHAIN_WIN_COMMANDPROMPT, "Command prompt");
OL_TEXT(IDS_TASKCHAIN_WIN_COMPUTERMANAGER, "Computer management");
OL_TEXT(IDS_TASKCHAIN_WIN_CONTROLPANEL, "Control panel");
OL_TEXT(IDS_TASKCHAIN_WIN_DEVICEMANAGER, "Device manager");
OL_TEXT(IDS_TASKCHAIN_WIN_PROGRAMSANDFEATURES, "Installed programs");
OL_TEXT(IDS_TASKCHAIN_WIN_SWITCHUSER, "Switch user");
OL_TEXT(IDS_TASKCHAIN_WIN_SYSTEMPROPERTIES, "System properties");
OL_TEXT(IDS_TASKCHAIN_WIN_TASKMANAGER, "Task manager");
OL_TEXT(IDS_TASKCHAIN_WIN_WINDOWSUPDATE, "System updates");
OL_TEXT(IDS_TASKCHAIN_OTHER, "Remote tool"); // A tool that this version does not know by name
OL_TEXT(IDS_TASKCHAINS_TOOLTIP_REMOTEACTIONNOACCESS, "Your partner has not allowed this tool to be opened.");
OL_TEXT(IDS_TASKCHAINS_TOOLTIP_NOSERVICE, "This needs Orvalink to run as a service on the remote computer.");
OL_TEXT(IDS_TASKCHAINS_TOOLTIP_ACTIONNOTSUPPORTEDYREMOTEOS, "The remote operating system does not have this tool.");
OL_TEXT(IDS_TASKCHAINS_TOOLTIP_NOTINSTALLED, "This needs Orvalink to be installed on the remote computer.");

// Scripts
OL_TEXT(IDS_REMOTESCRIPTING_DISABLED_REASON_NOT_LOGGED_IN, "Sign in to use your scripts");
OL_TEXT(IDS_REMOTESCRIPTING_DISABLED_REASON_NOT_SUPPORTED_BY_REMOTE, "The remote computer cannot run scripts");
OL_TEXT(IDS_REMOTESCRIPTING_DISABLED_REASON_NO_SCRIPTS, "No scripts yet: add one in the web console");
OL_TEXT(IDS_REMOTESCRIPTING_DISABLED_REASON_AC_DENIED, "Your partner has not allowed scripts");
// Names no cause and suggests only a retry, so a failure whose cause is known needs a text of its
// own, like the four above.
OL_TEXT(IDS_REMOTESCRIPTING_DISABLED_UNKNOWN_ERROR, "Your scripts could not be loaded: try again later");
// From here on the reasons concern running a script as an administrator; those above concern the
// use of scripts as a whole.
OL_TEXT(IDS_REMOTESCRIPTING_SCRIPTDISABLED_REASON_HELPORA, "Helpora cannot run scripts as an administrator.");
OL_TEXT(IDS_REMOTESCRIPTING_SCRIPTDISABLED_REASON_UNSUPPORTED_LINUX_VERSION,
        "Scripts cannot run as an administrator on this version of Linux.");
// pkexec is the name of a command, so it has to stay as it is in any rewording or translation.
OL_TEXT(IDS_REMOTESCRIPTING_SCRIPTDISABLED_REASON_LINUX_PKEXEC_NOT_FOUND,
        "Install pkexec on the remote computer to run scripts as an administrator.");
OL_TEXT(IDS_REMOTESCRIPTING_MANAGE_SCRIPTS_IN_WCX, "Manage scripts…");
OL_TEXT(IDS_REMOTESCRIPTING_MANAGE_SCRIPTS_IN_WCX_TOOLTIP, "Opens the web console, where you add and edit scripts.");
OL_TEXT(IDS_FEEDBACK, "Feedback");

} // namespace ol::L10nGlobal
