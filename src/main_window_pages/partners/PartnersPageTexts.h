#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_MAIN_PARTNER_LIST, "Partners");
OL_TEXT(IDS_TABPAGE_PLACEHOLDER_PARTNERLIST_TITLE, "Your computers and contacts");
OL_TEXT(IDS_TABPAGE_PLACEHOLDER_PARTNERLIST,
        "Sign in to keep your partners in one list, see who is online and connect with a double click.");
OL_TEXT(IDS_TABPAGE_PARTNERLIST_CONSOLE, "Open the web console");
OL_TEXT(IDS_TABPAGE_PARTNERLIST_NO_SELECTION_TITLE, "Choose a partner");
OL_TEXT(IDS_TABPAGE_PARTNERLIST_NO_SELECTION, "Select a computer, contact or group to see what you can do with it.");

OL_TEXT(IDS_GROUPBYATTRIBUTES_MENU, "Group by a custom field");
OL_TEXT(IDS_GROUPBYATTRIBUTES_NOGROUPS, "My own groups");
OL_TEXT(IDS_GROUPBYATTRIBUTES_CONFIGURE, "Set up custom fields");
OL_TEXT(IDS_NO_PARTNER_ATTRIBUTES_FOR_GROUPING_ADMIN_INFO,
        "There are no custom fields to group by. Add one, such as a location, and it appears here.");
OL_TEXT(IDS_NO_PARTNER_ATTRIBUTES_FOR_GROUPING_INFO,
        "There are no custom fields to group by. Your administrator can add some.");

} // namespace ol::L10nGlobal
