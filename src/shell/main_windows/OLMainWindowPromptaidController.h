#pragma once

#include "ui_base/OLWindowControllerFactory.h"
#include "view_models/shell/main_windows/OLMainWindowPromptaidViewModel.h"

#include <memory>

namespace ol {

class OLPreferencesMediator;

/// Makes Promptaid's main window, in which a customer asks for support. Closing it quits, and so does every error.
class OLMainWindowPromptaidControllerFactory final : public OLWindowControllerFactory {
public:
    OLMainWindowPromptaidControllerFactory(OLMainWindowPromptaidViewModelFactory viewModelFactory,
                                           std::shared_ptr<OLPreferencesMediator> preferencesMediator);

    /// Each controller gets a view model of its own. Null when the host gives none.
    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    const OLMainWindowPromptaidViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
};

} // namespace ol
