#pragma once

#include "foundation/CommonTexts.h"
#include "foundation/Text.h"

namespace ol::L10nGlobal {

// Change of direction
/// A name follows directly.
OL_TEXT(IDS_ACCESS_CONFIRMFOR, "Request from ");
OL_TEXT(IDS_ACCESS_CONFIRMDIRCHANGE,
        "Your partner would like to switch sides. They would see your screen, and you would no longer see theirs.");
OL_TEXT(IDS_SHOW_SCREEN, "Show my screen");
OL_TEXT(IDS_ACCESS_NOCONFIRMATION_TOCHANGESIDES,
        "Your partner did not agree to switch sides. The session goes on as before.");
OL_TEXT(IDS_PRESENTER_HANDOVER_CONFIRM, "Sides cannot be switched");
OL_TEXT(IDS_PRESENTER_HANDOVER_PARTNER_RESTRICTION_MEETING,
        "Your partner's settings do not allow switching sides in this session.");

// Access controls
OL_TEXT(IDS_ACCESS_NOCONFIRMATION_TOVIEWDESKTOP, "Your partner did not allow you to see their screen.");
OL_TEXT(IDS_PARTNER_HAS_OLD_VERSION_CAPTION, "Your partner has an older version");
OL_TEXT(IDS_REMOTESUPPORT_PARTNER_OLD_VERSION,
        "It has no access controls, so your partner is not asked before you use a feature. Ask them to update.");
OL_TEXT(IDS_ACCESS_PARTNER_NOT_SUPPORTS_VIEWDESKTOP,
        "It cannot ask your partner for permission first. If you continue, you see their screen at once.");

// Remote tools
OL_TEXT(IDS_TASKCHAINS_ERROR_TITLE, "The tool did not open");
OL_TEXT(IDS_TASKCHAINS_ACTIONERROR_FAILED, "The remote computer could not carry out the action. Try again.");
OL_TEXT(IDS_TASKCHAINS_ACTIONERROR_REMOTEACCESSDENIED, "The remote computer's access controls do not allow this.");
OL_TEXT(IDS_TASKCHAINS_ACTIONERROR_TIMEOUT, "The remote computer took too long to answer. Try again.");
OL_TEXT(IDS_TASKCHAINS_ACTIONERROR_EMPTY_PASSWORD_ON_SWITCHUSER,
        "Users cannot be switched while the account on the remote computer has no password.");
OL_TEXT(IDS_TASKCHAINS_ACTIONERROR_OL_RUNNING_IN_REMOTE_SESSION,
        "This is not possible while Orvalink on the remote computer runs inside another remote session.");

// Scripts
OL_TEXT(IDS_REMOTESCRIPTING_DOWNLOADING_SCRIPT, "Downloading a script from your partner…");
OL_TEXT(IDS_REMOTESCRIPTING_DOWNLOAD_SCRIPT_FINISHED, "Your partner's script has been downloaded.");
OL_TEXT(IDS_REMOTESCRIPTING_DOWNLOAD_SCRIPT_FAILED, "Your partner's script could not be downloaded.");
OL_TEXT(IDS_REMOTESCRIPTING_EXECUTING_SCRIPT_P1, "Running the script “%1”…");
OL_TEXT(IDS_REMOTESCRIPTING_EXECUTING_SCRIPT_FINISHED_P1, "The script “%1” has finished.");
OL_TEXT(IDS_REMOTESCRIPTING_EXECUTING_SCRIPT_FINISHED_WITH_RESULT_P2, "The script “%1” has finished with result %2.");
OL_TEXT(IDS_REMOTESCRIPTING_ERROR_WHILE_EXECUTING_SCRIPT_P1, "The script “%1” could not be run.");
OL_TEXT(IDS_REMOTESCRIPTING_FILE_EXTENSION_NOT_SUPPORTED_ERROR_P1,
        "Scripts of the type “%1” cannot be run on this computer.");

// Printing
OL_TEXT(IDS_ACCESS_NOCONFIRMATION_PRINTONMYPRINTER_SERVER,
        "Your partner did not allow their documents to be printed on your printer.");
OL_TEXT(IDS_PRINT_ERROR_GENERAL, "Remote printing did not work. Try again.");
OL_TEXT(IDS_PRINT_ERROR_DOCUMENTFORMAT_NEGOTIATION,
        "The two computers have no document format in common for printing.");
OL_TEXT(IDS_PRINT_ERROR_PRINT_DOCUMENT, "The document could not be printed. Check your printer and try again.");
OL_TEXT(IDS_PRINT_ERROR_RECEIVE_DOCUMENT, "The document did not arrive from the remote computer. Print it again.");
OL_TEXT(IDS_PRINT_ERROR_ACTIVATION, "Remote printing could not be turned on.");
OL_TEXT(IDS_PRINT_ERROR_DEACTIVATION, "Remote printing could not be turned off.");
OL_TEXT(IDS_PRINT_ERROR_CLIENTOS_DOESNOT_SUPPORT_FEATURE, "This computer's system does not support remote printing.");
OL_TEXT(IDS_PRINT_ERROR_SERVEROS_DOESNOT_SUPPORT_FEATURE,
        "The remote computer's system does not support remote printing.");
OL_TEXT(IDS_PRINT_ERROR_XPS_READER_REQUIRED, "To print this document, install a program that opens XPS files.");
OL_TEXT(IDS_PRINT_ERROR_XPS_READER_REQUIRED_LEARN_MORE_BUTTON, "Learn more");
OL_TEXT(IDS_PRINT_ERROR_XPS_READER_REQUIRED_LINK, "help/remote-printing/xps/");
OL_TEXT(IDS_PRINT_ERROR_PDF_READER_REQUIRED, "To print this document, install a program that opens PDF files.");
OL_TEXT(IDS_PRINT_ERROR_SERVEROS_HAS_UNSUPPORTED_OLPRODUCT,
        "The edition of Orvalink on the remote computer does not support remote printing.");
OL_TEXT(IDS_PRINT_NOTIFICATION_TRANSFER_PROGRESS_P1, "Receiving “%1” for printing…");
OL_TEXT(IDS_PRINT_NOTIFICATION_TRANSFER_FINISHED_P1, "“%1” has arrived for printing.");
OL_TEXT(IDS_PRINT_DRIVER_INSTALL_MSGBOX_CAPTION, "Install the printer driver?");
OL_TEXT(IDS_PRINT_DRIVER_INSTALL_MSGBOX_TEXT, "Your partner would like to print documents from this computer on their "
                                              "own printer. This needs the Orvalink printer driver.");
OL_TEXT(IDS_PRINT_DRIVER_INSTALLATION_OK,
        "The printer driver is installed. Your partner's printer can now be chosen when printing.");

} // namespace ol::L10nGlobal
