#pragma once

#include "view_models/dialogs/feedback/OLFeedbackType.h"

#include <memory>

namespace ol {

class OLWindowController;

class OLFeedbackWindowControllerFactory {
public:
    virtual ~OLFeedbackWindowControllerFactory() = default;

    /// Null when the host takes no feedback. The caller shows the window; its controller keeps itself alive until the
    /// window closes, so hold it weakly.
    virtual std::shared_ptr<OLWindowController> newFeedbackWindowControllerWithFeedbackType(OLFeedbackType type) = 0;
};

} // namespace ol
