#pragma once

#include "foundation/CommonTexts.h"

namespace ol::L10nGlobal {

// Starting
OL_TEXT(IDS_ACCESS_NOCONFIRMATION_TOSTARTFT, "Your partner has not allowed file transfer. Ask them, then try again.");
OL_TEXT(IDS_FILETRANSFER_CONNECTION_ABORTED, "File transfer could not start");
OL_TEXT(IDS_FILETRANSFER_REMOTE_SYSTEM_PERMISSIONS_NOT_SUFFICIENT,
        "The remote computer does not let Orvalink reach its files. Ask your partner to allow this in their system "
        "settings, then try again.");
OL_TEXT(IDS_FILETRANSFER_BLOCKED_HELP_URL, "help/file-transfer-permissions");

// The panes
OL_TEXT(IDS_FT_STRING_LOCAL, "This computer");
OL_TEXT(IDS_FT_STRING_REMOTE, "Remote computer");
OL_TEXT(IDS_FT_LOCAL_FILES, "Files on this computer");
OL_TEXT(IDS_FT_REMOTE_FILES, "Files on the remote computer");
OL_TEXT(IDS_FT_RECEIVE, "Receive");
OL_TEXT(IDS_FT_PATH, "Folder path");
OL_TEXT(IDS_FT_TOOLTIP_UP, "Up one folder");
OL_TEXT(IDS_FT_TOOLTIP_HOME, "Starting folder");
OL_TEXT(IDS_FT_TOOLTIP_REFRESH, "Refresh");
OL_TEXT(IDS_FT_TOOLTIP_NEW_FOLDER, "New folder");
OL_TEXT(IDS_FT_COLUMN_SIZE, "Size");
OL_TEXT(IDS_FT_COLUMN_TYPE, "Type");
OL_TEXT(IDS_FT_COLUMN_MODIFIED, "Modified");
OL_TEXT(IDS_FT_DATE_FORMAT, "d MMM yyyy");
OL_TEXT(IDS_FT_EMPTY_FOLDER, "This folder is empty.");
OL_TEXT(IDS_FT_EMPTY_FOLDER_DROP, "This folder is empty.\nDrag files here from the other side.");
OL_TEXT(IDS_FT_RECENT_ITEMS_ENTRY, "Recent items");
OL_TEXT(IDS_FT_SELECTED_OBJECTS, "%1 selected, %2");
OL_TEXT(IDS_FT_SELECTED_WITHOUT_SIZE_P1, "%1 selected");
OL_TEXT(IDS_FT_NOTHING_SELECTED, "Nothing selected");

// The queue and the log
OL_TEXT(IDS_FT_QUEUE, "Transfers");
OL_TEXT(IDS_FT_QUEUE_EMPTY, "No transfers yet. Select files and choose Send or Receive, or drag them across.");
OL_TEXT(IDS_FT_QUEUE_CLEAR, "Clear finished");
OL_TEXT(IDS_FT_QUEUE_CANCEL, "Cancel transfer");
OL_TEXT(IDS_FT_LOG, "Log");
OL_TEXT(IDS_FT_LOG_EMPTY, "What you send, receive and change is listed here.");

// Menus
OL_TEXT(IDS_FILETRANSFER_MENU_NEW_FOLDER, "New folder…");
OL_TEXT(IDS_FILETRANSFER_MENU_OPEN, "Open folder");
OL_TEXT(IDS_FILETRANSFER_MENU_LOCAL_PANE, "Switch to this computer");
OL_TEXT(IDS_FILETRANSFER_MENU_REMOTE_PANE, "Switch to the remote computer");
OL_TEXT(IDS_FILETRANSFER_MENU_GO_TO, "Go to");
OL_TEXT(IDS_FILETRANSFER_MENU_HOME, "Home folder");
OL_TEXT(IDS_FILETRANSFER_MENU_DESKTOP, "Desktop");
OL_TEXT(IDS_FILETRANSFER_MENU_DOCUMENTS, "Documents");
OL_TEXT(IDS_FILETRANSFER_MENU_DOWNLOADS, "Downloads");
OL_TEXT(IDS_FILETRANSFER_MENU_REVEAL, "Show in file manager");
OL_TEXT(IDS_FILETRANSFER_MENU_SHARE, "Share");
OL_TEXT(IDS_FILETRANSFER_MENU_QUICK_LOOK, "Preview");
OL_TEXT(IDS_FILETRANSFER_MENU_QUICK_LOOK_MULTISELECTION_P1, "Preview %1 items");
OL_TEXT(IDS_FILETRANSFER_MENU_SHOW_HIDDEN, "Show hidden files");
OL_TEXT(IDS_FILETRANSFER_MENU_MOVE_TO_TRASH, "Move to trash");

// Questions and errors
OL_TEXT(IDS_FT_ABORT_OPERATION, "Do you want to stop this transfer?");
OL_TEXT(IDS_FT_ASK_DELETE_ITEM, "Do you want to delete this item?");
OL_TEXT(IDS_FT_ASK_DELETE_ITEMS, "Do you want to delete these %1 items?");
OL_TEXT(IDS_FT_NO_DRIVES_TRANSFER, "A whole drive cannot be transferred. Open it and select what you need.");
OL_TEXT(IDS_FT_EMPTY_LOCAL_DESTINATION, "Open a folder on this computer to receive the files in.");
OL_TEXT(IDS_FT_INVALID_REMOTE_SELECTION, "This cannot be received. Select files or folders on the remote computer.");
OL_TEXT(IDS_FT_EMPTY_LOCAL_SELECTION, "Select the files or folders that you want to send.");
OL_TEXT(IDS_FT_RECENT_ITEMS_NOTHING_FOUND, "There are no recent items yet.");

// The preview
OL_TEXT(IDS_FT_PREVIEW_PREVIOUS, "Previous");
OL_TEXT(IDS_FT_PREVIEW_NEXT, "Next");
OL_TEXT(IDS_FT_PREVIEW_POSITION_P2, "%1 of %2");
OL_TEXT(IDS_FT_PREVIEW_MODIFIED_P1, "Modified %1");
OL_TEXT(IDS_FT_PREVIEW_GONE, "This item is no longer there.");
OL_TEXT(IDS_FT_PREVIEW_SHORTENED, "(Only the beginning is shown.)");

} // namespace ol::L10nGlobal
