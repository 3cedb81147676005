/*
 * Holds the English texts of the dialog for remote print jobs, one constant each, for its layout
 * and its controller.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_PRINTACTION_TITLE, "Remote print job");
OL_TEXT(IDS_PRINTACTION_UNTITLED, "Untitled document");
OL_TEXT(IDS_PRINTACTION_ONE_PAGE, "1 page");
// %1 stands for the number of pages. A single page has its own text above, as the plural would not
// fit.
OL_TEXT(IDS_PRINTACTION_PAGES_P1, "%1 pages");
OL_TEXT(IDS_PRINTACTION_PRINT, "Print it now");
OL_TEXT(IDS_PRINTACTION_PRINTER, "Printer");
OL_TEXT(IDS_PRINTACTION_CHOOSE_PRINTER, "Choose a printer");
OL_TEXT(IDS_PRINTACTION_NO_PRINTERS, "No printer is set up");
OL_TEXT(IDS_PRINTACTION_SYSTEM_WINDOW, "Choose print settings first");
OL_TEXT(IDS_PRINTACTION_OPEN, "Open the document without printing");
OL_TEXT(IDS_PRINTACTION_DONT_ASK, "Do not ask again in this session");

} // namespace ol::L10nGlobal
