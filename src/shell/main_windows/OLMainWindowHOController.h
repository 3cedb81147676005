#pragma once

#include "ui_base/OLWindowControllerFactory.h"

#include <memory>

namespace ol {

class OLMainWindowHOViewModel;
class OLPreferencesMediator;

/// Makes Helpora's main window, which shows this computer's identifier and password. Closing it quits.
/// Every controller gets the same view model, and the newest is the one that the host's requests reach.
class OLMainWindowHOControllerFactory final : public OLWindowControllerFactory {
public:
    OLMainWindowHOControllerFactory(std::shared_ptr<OLMainWindowHOViewModel> viewModel,
                                    std::shared_ptr<OLPreferencesMediator> preferencesMediator);

    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    const std::shared_ptr<OLMainWindowHOViewModel> m_viewModel;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
};

} // namespace ol
