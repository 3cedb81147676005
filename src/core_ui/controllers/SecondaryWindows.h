#pragma once

#include "core_ui/controllers/OLWindowController.h"

#include <memory>

/// \file
/// For the windows, such as About, that keep themselves alive and that their opener holds weakly.

namespace ol {

/// Shows a window that nobody owns, which then lives until it closes. Null shows nothing.
inline void showUntilClosed(const std::shared_ptr<OLWindowController>& controller)
{
    if (!controller)
        return;
    controller->setInstance(controller);
    controller->showWindow();
}

/// Shows the window that is open, else a new one if `create` gives one.
inline void showOnlyOne(std::weak_ptr<OLWindowController>& open,
                        const Callback<std::shared_ptr<OLWindowController>()>& create)
{
    auto controller = open.lock();
    if (!controller)
        open = controller = create();
    if (controller)
        controller->showWindow();
}

/// Closes those of the windows or popovers that are still there, in the order given.
template <typename... Closable>
void closeIfOpen(std::weak_ptr<Closable>... windows)
{
    const auto close = [](const auto& window) {
        if (const auto open = window.lock())
            open->close();
    };
    (close(windows), ...);
}

} // namespace ol
