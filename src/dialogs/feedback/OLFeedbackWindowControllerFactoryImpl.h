#pragma once

#include "dialogs/feedback/OLFeedbackWindowControllerFactory.h"
#include "view_models/dialogs/feedback/OLFeedbackViewModel.h"
#include "view_models/ui_base/OLGrabbing.h"

#include <memory>

namespace ol {

class OLFeedbackWindowControllerFactoryImpl final : public OLFeedbackWindowControllerFactory {
public:
    /// A host that takes no feedback leaves `viewModelFactory` empty.
    OLFeedbackWindowControllerFactoryImpl(OLFeedbackViewModelFactory viewModelFactory,
                                          std::shared_ptr<OLGrabbing> grabbingConfiguration);

    std::shared_ptr<OLWindowController> newFeedbackWindowControllerWithFeedbackType(OLFeedbackType type) override;

private:
    const OLFeedbackViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLGrabbing> m_grabbingConfiguration;
};

} // namespace ol
