#pragma once

namespace ol {

enum class OLActivityAction {
    ConnectFileTransfer = 20,
    ConnectRemoteControl = 21,
    ShowConferenceCallInfo = 24,
};

/// Leaves a trail of what the user set going, for whoever reads the log after a fault.
class OLOSActivityManager {
public:
    /// Writes a debug line to the category "orvalink.ui.activity", which is off until a logging rule turns it on.
    static void breadcrumbForAction(OLActivityAction action);
};

} // namespace ol
