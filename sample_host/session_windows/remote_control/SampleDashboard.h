#pragma once

#include "view_models/session_windows/remote_control/OLDashboardViewModel.h"

namespace ol::sample {

/// A dashboard of three small local pages about a computer. Its view model starts with the pages; its preview has a
/// button that leads to them.
OLDashboardViewModelComposition dashboardViewModelComposition(const QString& computerName);

} // namespace ol::sample
