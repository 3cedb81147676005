/*
 * Holds the wording of the proxy and Wake-on-LAN settings, each text paired with the identifier
 * that code uses for it.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// These two belong to neither section below; the proxy window uses them as field labels.
OL_TEXT(IDS_NETWORK_ADDRESS, "Address");
OL_TEXT(IDS_NETWORK_PORT, "Port");

// Proxy
OL_TEXT(IDS_PROXY_SETTINGS_TITLE, "Proxy");
OL_TEXT(IDS_PROXY_SETTINGS_INTRO, "Choose how this computer reaches the internet.");
OL_TEXT(IDS_PROXY_SETTINGS_NONE, "Connect directly");
OL_TEXT(IDS_PROXY_SETTINGS_SYSTEM, "Use the system's proxy settings");
OL_TEXT(IDS_PROXY_SETTINGS_CUSTOM, "Use this proxy");
OL_TEXT(IDS_PROXY_SETTINGS_USER_NAME, "User name");
OL_TEXT(IDS_PROXY_SETTINGS_OPTIONAL, "Optional");

// Wake-on-LAN
OL_TEXT(IDS_WOL_TITLE, "Wake-on-LAN");
OL_TEXT(IDS_WOL_INTRO, "Choose how this computer can be woken when you want to connect to it.");
OL_TEXT(IDS_WOL_MODE_NONE, "Do not wake it");
OL_TEXT(IDS_WOL_MODE_PUBLIC_ADDRESS, "Through a public address");
OL_TEXT(IDS_WOL_MODE_NEIGHBORS, "Through other computers in this network");
OL_TEXT(IDS_WOL_NONE_TEXT, "While this computer is asleep or switched off, nobody can connect to it.");
OL_TEXT(IDS_WOL_PUBLIC_ADDRESS_TEXT,
        "Enter the fixed address of your router, and the port that it forwards to this computer.");
OL_TEXT(IDS_WOL_NEIGHBORS_TEXT, "One of these computers must be online to pass the signal on.");
OL_TEXT(IDS_WOL_NEIGHBORS, "Computers that can wake this one");
OL_TEXT(IDS_WOL_NO_NEIGHBORS, "No computers yet. Add one by its identifier.");
OL_TEXT(IDS_WOL_AUTOMATIC_DETECTION, "Also find computers automatically");
OL_TEXT(IDS_WOL_HELP, "How waking works");
// A path and not wording: changing its words in a translation would change where it leads.
OL_TEXT(IDS_HOMEPAGE_WAKE_ON_LAN_HELP_LINK, "help/wake-on-lan");
// One message covers both ways of waking. Port numbers are 16 bits wide, which gives the upper
// limit of 65535. Adjacent literals are joined with nothing between them, so the space after "its"
// must stay, or the text would read "itsidentifier".
OL_TEXT(IDS_WAKE_ON_LAN_INCORRECT_DATA_TEXT,
        "These settings cannot be used. A public address needs a port from 1 to 65535, and each computer needs its "
        "identifier.");
// A plain statement, for a user who cannot change the system's settings; the next text asks a
// question and needs an answer.
OL_TEXT(IDS_WOL_SYSTEM_PREFERENCES_NOT_ADMIN,
        "Your settings will be saved, but waking from the network is turned off in the system's settings. Ask an "
        "administrator to turn it on.");
OL_TEXT(IDS_WOL_SYSTEM_PREFERENCES,
        "Waking from the network is turned off in the system's settings. Turn it on and save your settings?");

} // namespace ol::L10nGlobal
