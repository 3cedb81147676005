#pragma once

#include "main_window_pages/PageFactories.h"
#include "view_models/main_window_pages/onboarding/OLOnboardingViewModel.h"

#include <memory>

namespace ol {

/// Makes the page that lists a new user's first steps.
class OLMainWindowOnboardingViewControllerFactory final : public OLMainWindowSidebarItemViewControllerFactory {
public:
    explicit OLMainWindowOnboardingViewControllerFactory(OLOnboardingViewModelFactory viewModelFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
    {
    }

    std::shared_ptr<OLSidebarItem> newSidebarItemViewController() override;

private:
    const OLOnboardingViewModelFactory m_viewModelFactory;
};

} // namespace ol
