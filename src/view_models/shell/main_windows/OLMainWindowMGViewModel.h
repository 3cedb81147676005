#pragma once

#include "view_models/main_window_pages/meeting/OLMainWindowMeetingJoinViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowModuleViewModel.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

namespace ol {

/// The main window of Meetgate, with which a guest joins a meeting.
class OLMainWindowMGViewModel : public OLMainWindowModuleViewModel {
public:
    std::shared_ptr<OLMeetgateCustomizationProperties> customizationProperties;
    std::shared_ptr<OLMainWindowMeetingJoinViewModel> joinMeetingViewModel;
};

} // namespace ol
