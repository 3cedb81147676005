#pragma once

#include "core_ui/windows/Application.h"
#include "foundation/Object.h"
#include "foundation/Observation.h"
#include "view_models/shell/setup_assistant/OLUISetupAssistantViewModel.h"

#include <memory>
#include <optional>

namespace ol {

class OLMainMenuViewController;
class OLMainMenuViewControllerFactory;
class OLSetupAssistantWindowController;

/// What a host runs on the first start of Prime or Keeper, before the edition's main user interface.
class OLUISetupAssistant final : public Object {
public:
    /// Takes the password for unattended access, or none if the user has chosen none.
    using FinishedCallback = Callback<void(const std::optional<QString>& password)>;

    OLUISetupAssistant(std::shared_ptr<OLUISetupAssistantViewModel> viewModel,
                       std::shared_ptr<OLMainMenuViewControllerFactory> mainMenuViewControllerFactory);
    /// Counts as a teardown, from before its window closes.
    ~OLUISetupAssistant() override;

    /// Installs the menu and shows the window. The callback runs at most once, and the host then tears down. If the
    /// user closes the window before the password pane, or over a password that was refused, the view model is told
    /// to terminate instead.
    void activate(FinishedCallback finishedCallback);
    void teardown();

private:
    void setupAssistantFinished();

    const std::shared_ptr<OLUISetupAssistantViewModel> m_viewModel;
    const std::shared_ptr<OLMainMenuViewControllerFactory> m_mainMenuViewControllerFactory;
    std::shared_ptr<OLMainMenuViewController> m_mainMenuViewController;
    std::shared_ptr<OLSetupAssistantWindowController> m_setupAssistantWindowController;
    FinishedCallback m_finishedCallback;
    Subscription m_finishing;
    std::optional<Application::UserInterfaceUp> m_up;
};

using OLUISetupAssistantPrime = OLUISetupAssistant;
using OLUISetupAssistantKeeper = OLUISetupAssistant;

struct OLUISetupAssistantFactoryPrime {
    std::shared_ptr<OLUISetupAssistantPrime> createSetupAssistantUI() const;

    OLUISetupAssistantPrimeViewModelFactory viewModelFactory;
};

struct OLUISetupAssistantFactoryKeeper {
    std::shared_ptr<OLUISetupAssistantKeeper> createSetupAssistantUI() const;

    OLUISetupAssistantKeeperViewModelFactory viewModelFactory;
};

} // namespace ol
