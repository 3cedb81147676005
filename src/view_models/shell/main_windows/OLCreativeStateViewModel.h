#pragma once

namespace ol {

enum class OLMainWindowState {
    Shown = 0,
    Miniaturized = 1,
    Closed = 2,
};

/// Hears what becomes of the main window, so that the host can time its marketing messages.
class OLCreativeStateViewModel {
public:
    virtual ~OLCreativeStateViewModel() = default;

    virtual void setMainWindowState(OLMainWindowState state) = 0;
};

} // namespace ol
