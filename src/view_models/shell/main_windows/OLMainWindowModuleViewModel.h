#pragma once

#include "foundation/Observable.h"
#include "view_models/main_window_pages/status/OLMainWindowStatusViewModel.h"
#include "view_models/shell/main_windows/OLCreativeStateViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowVisibilityViewModel.h"

#include <memory>

namespace ol {

/// What the main windows of the modules, which are all editions but Prime, have in common.
/// The host sets the parts before it hands the view model over, and never replaces them.
class OLMainWindowModuleViewModel {
public:
    virtual ~OLMainWindowModuleViewModel() = default;

    virtual void terminateApp() = 0;

    std::shared_ptr<OLMainWindowStatusViewModel> statusViewModel;
    std::shared_ptr<OLMainWindowVisibilityViewModel> visibilityViewModel;
    /// May be null.
    std::shared_ptr<OLCreativeStateViewModel> creativeStateViewModel;
    /// False marks the window as that of a beta version.
    Observable<bool> betaLogoHidden{true};
};

} // namespace ol
