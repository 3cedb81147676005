#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <memory>

namespace ol {

/// What the main menu of every edition asks of the host.
class OLUIMainMenuViewModel {
public:
    virtual ~OLUIMainMenuViewModel() = default;

    virtual void quitApplication() = 0;
};

class OLUIMainMenuKeeperViewModel : public OLUIMainMenuViewModel {
public:
    virtual void openLogFiles() = 0;

    /// The style of the status item's icon.
    Observable<bool> useMonochromeIcon;
};

/// Also serves Promptaid.
using OLUIMainMenuHelporaViewModel = OLUIMainMenuViewModel;
using OLUIMainMenuMeetgateViewModel = OLUIMainMenuViewModel;

struct OLUIMainMenuKeeperViewModelFactory {
    Callback<std::shared_ptr<OLUIMainMenuKeeperViewModel>()> newUIMainMenuKeeperViewModel;
};

struct OLUIMainMenuHelporaViewModelFactory {
    Callback<std::shared_ptr<OLUIMainMenuHelporaViewModel>()> newUIMainMenuHelporaViewModel;
};

struct OLUIMainMenuMeetgateViewModelFactory {
    Callback<std::shared_ptr<OLUIMainMenuMeetgateViewModel>()> newUIMainMenuMeetgateViewModel;
};

} // namespace ol
