#include "ui_base/message_boxes/PresentErrorIfAny.h"

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/OLWindow.h"

namespace ol {

const QObject* answererFor(const QWidget* view)
{
    const QObject* answerer = nullptr;
    for (const OLWindow* window = OLWindow::of(view); window;) {
        if (const auto controller = window->windowController())
            answerer = controller.get();
        // A sheet hangs from its parent, and a popover is a child of the window it points into.
        window = window->sheetParent() ? window->sheetParent() : OLWindow::of(window->parentWidget());
    }
    return answerer;
}

} // namespace ol
