#pragma once

#include "view_models/main_window_pages/remote_control/OLMainWindowRCIncomingViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowModuleViewModel.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

#include <memory>

namespace ol {

/// The main window of Helpora, with which a customer lets a supporter in.
class OLMainWindowHOViewModel : public OLMainWindowModuleViewModel {
public:
    std::shared_ptr<OLHelporaCustomizationProperties> customizationProperties;
    std::shared_ptr<OLMainWindowRCIncomingViewModel> rcViewModel;
};

} // namespace ol
