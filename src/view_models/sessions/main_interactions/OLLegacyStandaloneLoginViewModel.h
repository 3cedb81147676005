#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLWindow;

class OLLegacyStandaloneLoginDelegate {
public:
    virtual ~OLLegacyStandaloneLoginDelegate() = default;

    /// Asks on `window`, or on the main window if that is null. `resultCallback` may be empty.
    virtual void askForLoginWithReason(const std::optional<QString>& reason, OLWindow* window,
                                       Callback<void(bool signedIn)> resultCallback) = 0;
};

/// Through which the host has the user sign in.
using OLLegacyStandaloneLoginViewModel = DelegatingViewModel<OLLegacyStandaloneLoginDelegate>;

struct OLLegacyStandaloneLoginViewModelFactory {
    Callback<std::shared_ptr<OLLegacyStandaloneLoginViewModel>()> newLegacyStandaloneLoginViewModel;
};

} // namespace ol
