#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <memory>

namespace ol {

class OLCreativeViewModel;

class OLCreativeListenerDelegate {
public:
    virtual ~OLCreativeListenerDelegate() = default;

    /// Takes the place of the one that is open.
    virtual void showCreativeWithViewModel(std::shared_ptr<OLCreativeViewModel> viewModel) = 0;
    virtual void closeCreative() = 0;
};

/// Hands over the marketing messages that are web pages.
using OLCreativeListenerViewModel = DelegatingViewModel<OLCreativeListenerDelegate>;

struct OLCreativeListenerViewModelFactory {
    Callback<std::shared_ptr<OLCreativeListenerViewModel>()> newCreativeListenerViewModel;
};

} // namespace ol
