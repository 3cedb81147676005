#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

class OLRSFiletransferModuleViewModel;
class OLRSScreenModuleViewModel;
class OLRSWindowViewModel;

/// Hears of each module of a remote-support session as it becomes ready, in any order and number.
class OLRSStartupDelegate {
public:
    virtual ~OLRSStartupDelegate() = default;

    virtual void rsReadyWithViewModel(std::shared_ptr<OLRSWindowViewModel> viewModel) = 0;
    virtual void rsScreenSharingReadyWithViewModel(std::shared_ptr<OLRSScreenModuleViewModel> viewModel) = 0;
    /// Null for a partner who offers no file transfer.
    virtual void arReadyWithFtModuleViewModel(std::shared_ptr<OLRSFiletransferModuleViewModel> viewModel) = 0;
};

class OLRSStartupViewModel {
public:
    virtual ~OLRSStartupViewModel() = default;

    /// The delegate is set by now.
    virtual void start() = 0;

    std::weak_ptr<OLRSStartupDelegate> delegate;
};

struct OLRSStartupViewModelFactory {
    Callback<std::shared_ptr<OLRSStartupViewModel>()> newRSStartupViewModel;
};

} // namespace ol
