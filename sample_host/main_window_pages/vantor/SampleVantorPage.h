#pragma once

#include "view_models/main_window_pages/vantor/OLMainWindowVantorViewModel.h"

#include <memory>

namespace ol::sample {

/// Wears its badge until the page has been selected once.
class SampleVantorViewModel final : public OLMainWindowVantorViewModel {
public:
    SampleVantorViewModel() { showUnseenBadge.set(true); }

    void markAsSeen() override { showUnseenBadge.set(false); }
};

/// Its pages share one view model, so that the badge stays away when the page is made anew.
inline OLMainWindowVantorViewModelFactory vantorViewModelFactory()
{
    return {[viewModel = std::make_shared<SampleVantorViewModel>()] { return viewModel; }};
}

} // namespace ol::sample
