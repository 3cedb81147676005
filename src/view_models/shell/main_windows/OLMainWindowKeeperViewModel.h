#pragma once

#include "view_models/dialogs/request_help/OLRequestHelpViewModel.h"
#include "view_models/shell/OLUpdateViewModel.h"
#include "view_models/shell/main_windows/OLHostInfoViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowModuleViewModel.h"

namespace ol {

/// The main window of Keeper, which accepts connections. Closing it quits nothing.
class OLMainWindowKeeperViewModel : public OLMainWindowModuleViewModel {
public:
    std::shared_ptr<OLKeeperCustomizationProperties> customizationProperties;
    std::shared_ptr<OLMainWindowRCIncomingViewModel> rcViewModel;
    std::shared_ptr<OLUpdateViewModel> updateViewModel;
    std::shared_ptr<OLHostInfoViewModel> hostInfoViewModel;

    /// May be null, and may be replaced.
    Observable<std::shared_ptr<OLRequestHelpViewModel>> requestHelpViewModel;
    Observable<bool> showsRequestHelpView;
    /// Stands beside the button that asks for help. While empty, a standard text does.
    Observable<QString> requestHelpText;
    Observable<bool> passwordFieldHidden;
};

} // namespace ol
