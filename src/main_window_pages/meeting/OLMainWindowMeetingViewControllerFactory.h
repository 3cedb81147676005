#pragma once

#include "main_window_pages/PageFactories.h"
#include "view_models/main_window_pages/meeting/OLMainWindowMeetingViewModelComposition.h"

#include <memory>

namespace ol {

class OLLoginMediator;
class OLMessageBoxFactory;
class OLViewControllerFactory;

/// Makes the page from which meetings are started, scheduled and joined.
class OLMainWindowMeetingViewControllerFactory final : public OLMainWindowSidebarItemViewControllerFactory {
public:
    struct Inputs {
        OLMainWindowMeetingViewModelComposition viewModel;
        std::shared_ptr<OLViewControllerFactory> mainWindowStatusViewControllerFactory;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
        std::shared_ptr<OLLoginMediator> loginMediator;
    };

    explicit OLMainWindowMeetingViewControllerFactory(Inputs inputs)
        : m_inputs(std::move(inputs))
    {
    }

    std::shared_ptr<OLSidebarItem> newSidebarItemViewController() override;

private:
    const Inputs m_inputs;
};

} // namespace ol
