#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

class OLUISetupAssistantViewModel {
public:
    virtual ~OLUISetupAssistantViewModel() = default;

    virtual void terminateApp() = 0;
};

using OLUISetupAssistantPrimeViewModel = OLUISetupAssistantViewModel;
using OLUISetupAssistantKeeperViewModel = OLUISetupAssistantViewModel;

/// Is asked twice: by the assistant and by its menu.
struct OLUISetupAssistantPrimeViewModelFactory {
    Callback<std::shared_ptr<OLUISetupAssistantPrimeViewModel>()> newUISetupAssistantPrimeViewModel;
};

struct OLUISetupAssistantKeeperViewModelFactory {
    Callback<std::shared_ptr<OLUISetupAssistantKeeperViewModel>()> newUISetupAssistantKeeperViewModel;
};

} // namespace ol
