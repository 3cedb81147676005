#pragma once

#include "core_ui/windows/OLWindow.h"

namespace ol {

/// A main window: it has a background colour of its own in the light appearance.
/// A controller asks for one by overriding `OLWindowController::createWindow`.
class OLMainWindow : public OLWindow {
    Q_OBJECT

public:
    OLMainWindow();

private:
    void updateBackgroundColor();
};

} // namespace ol
