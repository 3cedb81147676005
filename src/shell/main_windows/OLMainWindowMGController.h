#pragma once

#include "ui_base/OLWindowControllerFactory.h"

#include <memory>

namespace ol {

class OLMainWindowMGViewModel;
class OLPreferencesMediator;

/// Makes Meetgate's main window, in which a guest joins a meeting. Closing it quits.
class OLMainWindowMGControllerFactory final : public OLWindowControllerFactory {
public:
    OLMainWindowMGControllerFactory(std::shared_ptr<OLMainWindowMGViewModel> viewModel,
                                    std::shared_ptr<OLPreferencesMediator> preferencesMediator);

    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    const std::shared_ptr<OLMainWindowMGViewModel> m_viewModel;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
};

} // namespace ol
