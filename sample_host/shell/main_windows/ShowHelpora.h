#pragma once

#include "sample_host/shell/main_windows/SampleHelporaViewModel.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

/// Shows Helpora's main window, with the preferences behind it, and gives its view model.
std::shared_ptr<SampleHelporaViewModel> showHelpora(Stage& stage, Connectivity connectivity = Connectivity::Online);

} // namespace ol::sample
