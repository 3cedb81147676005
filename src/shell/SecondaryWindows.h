#pragma once

#include "core_ui/controllers/OLWindowController.h"

#include <initializer_list>
#include <memory>

/// \file
/// For the windows, such as About, that keep themselves alive and that their opener holds weakly.

namespace ol {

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

inline void closeIfOpen(std::initializer_list<std::weak_ptr<OLWindowController>> windows)
{
    for (const auto& window : windows) {
        if (const auto controller = window.lock())
            controller->close();
    }
}

} // namespace ol
