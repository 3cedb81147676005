#pragma once

#include <memory>

namespace ol {

class OLViewController;

class OLViewControllerFactory {
public:
    virtual ~OLViewControllerFactory() = default;

    /// A new controller on each call, or null when none can be made.
    virtual std::shared_ptr<OLViewController> newViewController() = 0;
};

} // namespace ol
