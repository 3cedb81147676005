#pragma once

#include <memory>

namespace ol {

class OLWindowController;

class OLWindowControllerFactory {
public:
    virtual ~OLWindowControllerFactory() = default;

    /// A new controller on each call, or null when none can be made.
    virtual std::shared_ptr<OLWindowController> newWindowController() = 0;
};

} // namespace ol
