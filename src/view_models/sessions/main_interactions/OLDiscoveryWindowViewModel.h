#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <memory>

namespace ol {

class OLDiscoveryWindowDelegate {
public:
    virtual ~OLDiscoveryWindowDelegate() = default;

    virtual void showDiscoveryWindow() = 0;
};

/// Decides whether the window of nearby devices may open.
class OLDiscoveryWindowViewModel : public DelegatingViewModel<OLDiscoveryWindowDelegate> {
public:
    /// Answer with `showDiscoveryWindow`, now or later, or not at all.
    virtual void requestDiscoveryWindow() = 0;
};

struct OLDiscoveryWindowViewModelFactory {
    Callback<std::shared_ptr<OLDiscoveryWindowViewModel>()> newDiscoveryWindowViewModel;
};

} // namespace ol
