#pragma once

class QWidget;

namespace ol {

/// Lets the user move `window` by dragging wherever no control takes the mouse.
void setMovableByWindowBackground(QWidget* window);

} // namespace ol
