#pragma once

#include "view_models/main_window_pages/onboarding/OLOnboardingViewModel.h"

namespace ol::sample {

/// Three tasks, the first of them done. Its pages share one view model, which counts the others down.
OLOnboardingViewModelFactory onboardingViewModelFactory();

} // namespace ol::sample
