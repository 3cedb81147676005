#pragma once

#include "view_models/shell/main_menus/MainMenuViewModels.h"

namespace ol {

class OLUIMainMenuPrimeViewModel : public OLUIMainMenuViewModel {
public:
    virtual void setupUnattendedAccess() = 0;
    virtual void openLogFiles() = 0;

    // Pages of the management console.
    virtual void openServiceQueue() = 0;
    virtual void openUserManagement() = 0;
    virtual void openBrandforge() = 0;

    Observable<bool> showStatusBarItem;
    /// The style of the status item's icon.
    Observable<bool> useMonochromeIcon;
};

struct OLUIMainMenuPrimeViewModelFactory {
    Callback<std::shared_ptr<OLUIMainMenuPrimeViewModel>()> newUIMainMenuPrimeViewModel;
};

} // namespace ol
