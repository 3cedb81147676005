#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_TABPAGE_ONBOARDING, "First steps");
OL_TEXT(IDS_ONBOARDING_INFO, "A few minutes here, and you will know your way around.");
OL_TEXT(IDS_ONBOARDING_SHOW_DETAILS, "Show me");
OL_TEXT(IDS_ONBOARDING_OPEN_LINK, "Read the guide");
OL_TEXT(IDS_ONBOARDING_TASK_COMPLETE, "Done");
OL_TEXT(IDS_ONBOARDING_TASK_INCOMPLETE, "Not done yet");

OL_TEXT(IDS_ONBOARDING_REMOTE_CONNECTION_TASK_TITLE, "Make your first connection");
OL_TEXT(IDS_ONBOARDING_REMOTE_CONNECTION_TASK_SUMMARY, "Work on another computer as if you sat in front of it.");
OL_TEXT(IDS_ONBOARDING_REMOTE_CONNECTION_TASK_DETAILS,
        "Ask your partner for the identifier and password that their Orvalink shows. Type the identifier under "
        "“Remote control”, choose “Connect”, and then enter the password.");
OL_TEXT(IDS_ONBOARDING_REMOTE_CONNECTION_TASK_URL, "help/first-connection/");

OL_TEXT(IDS_ONBOARDING_ACCOUNT_TASK_TITLE, "Create an account");
OL_TEXT(IDS_ONBOARDING_ACCOUNT_TASK_SUMMARY, "Have your partners, chats and meetings wherever you sign in.");
OL_TEXT(IDS_ONBOARDING_ACCOUNT_TASK_DETAILS,
        "Choose the entry at the top of the sidebar, and then “Create account”. All you need is an e-mail address.");
OL_TEXT(IDS_ONBOARDING_ACCOUNT_TASK_URL, "help/account/");

OL_TEXT(IDS_ONBOARDING_ADD_COMPUTER_TASK_TITLE, "Add a computer");
OL_TEXT(IDS_ONBOARDING_ADD_COMPUTER_TASK_SUMMARY, "See when it is online, and reach it with a double click.");
OL_TEXT(IDS_ONBOARDING_ADD_COMPUTER_TASK_DETAILS,
        "Under “Partners”, choose the plus sign and add the computer by its identifier. Save its password too, and "
        "you will not be asked for it again.");
OL_TEXT(IDS_ONBOARDING_ADD_COMPUTER_TASK_URL, "help/add-a-computer/");

} // namespace ol::L10nGlobal
