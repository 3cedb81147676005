#pragma once

#include "os_permissions/OLOSPermissionsWindowController.h"
#include "ui_base/OLUserInteractions.h"

namespace ol {

/// Its user interaction checks the permissions once, and opens their window if any is missing,
/// unless the user has turned that off. The window closes with the interaction.
class OLOSPermissionsUserStartupCheckUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    OLOSPermissionsUserStartupCheckUserInteractionsFactory(
        OLOSPermissionsViewModelFactory viewModelFactory,
        std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactory);

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    OLOSPermissionsViewModelFactory m_viewModelFactory;
    std::shared_ptr<OLOSPermissionsWindowControllerFactory> m_windowControllerFactory;
};

} // namespace ol
