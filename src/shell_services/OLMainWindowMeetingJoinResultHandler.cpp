/*
 * Turns a failed attempt to join a meeting into an error description, with advice for the known
 * kinds of failure, and presents it.
 */
#include "shell_services/OLMainWindowMeetingJoinResultHandler.h"

#include "foundation/CommonTexts.h"
#include "shell_services/MeetingJoinTexts.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

namespace {

Error describe(const OLMainWindowMeetingJoinError& error)
{
    using enum OLMainWindowMeetingJoinError::Kind;
    switch (error.kind) {
    case InvalidMeetingId:
        return {.errorDescription = L10nGlobal::IDS_ERROR,
                .recoverySuggestion = L10nGlobal::IDS_MAINWINDOW_INVALID_MEETING_ID_NEW_FORMAT_P1(error.text)};
    case LanOnly:
        return {.errorDescription = L10nGlobal::IDS_LAN_ONLY_SELECTED,
                .recoverySuggestion = L10nGlobal::IDS_NO_JOIN_MEETING_IN_LAN_ONLY};
    }
    // Reached only when the kind matches none of the cases, which a C++ enum permits; the user
    // then gets a general error without advice.
    return {.errorDescription = L10nGlobal::IDS_ERROR};
}

} // namespace

void OLMainWindowMeetingJoinResultHandler::handle(const OLMainWindowMeetingJoinResult& result)
{
    if (!result)
        presentError(describe(result.error()));
}

} // namespace ol
