#pragma once

#include "view_models/main_window_pages/remote_control/OLMainWindowRCIncomingViewModel.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

#include <memory>

namespace ol {

class OLHostInfoStateViewModel {
public:
    virtual ~OLHostInfoStateViewModel() = default;

    /// The window has closed: `showInfoWindow` is to be kept for the next start.
    virtual void saveState() = 0;

    Observable<bool> showInfoWindow{true};
};

/// The notice with which Keeper tells the person at the computer that it runs.
class OLHostInfoViewModel {
public:
    virtual ~OLHostInfoViewModel() = default;

    std::shared_ptr<OLCustomizationProperties> customizationProperties;
    std::shared_ptr<OLMainWindowRCIncomingViewModel> rcIncomingViewModel;
    std::shared_ptr<OLHostInfoStateViewModel> hostInfoStateViewModel;
};

} // namespace ol
