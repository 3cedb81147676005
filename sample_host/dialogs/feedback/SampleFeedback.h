#pragma once

#include "dialogs/feedback/OLFeedbackWindowControllerFactory.h"
#include "sample_host/ui_base/SampleWindowProtection.h"
#include "view_models/dialogs/feedback/OLFeedbackViewModel.h"

namespace ol::sample {

/// A small form whose page sizes and closes its window through the bridge.
OLFeedbackViewModelFactory feedbackViewModelFactory();

std::shared_ptr<OLFeedbackWindowControllerFactory>
feedbackWindowControllerFactory(std::shared_ptr<OLGrabbing> grabbing = std::make_shared<SampleGrabbing>());

} // namespace ol::sample
