#pragma once

#include "view_models/shell_services/OLMainWindowMeetingJoinError.h"

namespace ol {

/// Tells the user why a meeting could not be joined, wherever they tried to join it.
class OLMainWindowMeetingJoinResultHandler {
public:
    /// Presents a failure application-wide, and returns once it has been read. Success shows nothing.
    static void handle(const OLMainWindowMeetingJoinResult& result);
};

} // namespace ol
