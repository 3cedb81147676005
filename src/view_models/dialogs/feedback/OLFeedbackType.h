#pragma once

namespace ol {

/// Where the user asked to give feedback. The host chooses the page by it.
enum class OLFeedbackType : unsigned {
    MainMenu = 6,
    SessionTouchBar = 8,
    MainWindow = 9,
    SessionToolbar = 10,
};

} // namespace ol
