/*
 * Defines the web view's texts: the page's accessible name, the heading of the failure message and
 * the sentences that can stand under it.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_WEB_PAGE, "Web page");
OL_TEXT(IDS_WEB_PAGE_FAILED_TITLE, "This page could not be shown");
// Stands in when a failure arrives without a description from the engine.
OL_TEXT(IDS_WEB_PAGE_UNREACHABLE, "The server could not be reached. Check your connection and try again.");
OL_TEXT(IDS_WEB_PAGE_TIMED_OUT, "The server took too long to answer. Try again in a moment.");
OL_TEXT(IDS_WEB_PAGE_INSECURE, "A secure connection to the server could not be made.");
OL_TEXT(IDS_WEB_PAGE_STOPPED, "The page stopped unexpectedly. Try again to reload it.");
OL_TEXT(IDS_WEB_ENGINE_MISSING,
        "The component that shows web pages is missing. Reinstall the application to get it back.");

} // namespace ol::L10nGlobal
