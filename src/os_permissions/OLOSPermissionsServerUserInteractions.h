#pragma once

#include "os_permissions/OLOSPermissionsWindowController.h"
#include "ui_base/OLUserInteractions.h"
#include "view_models/os_permissions/OLOSPermissionsServerConnectorViewModel.h"

namespace ol {

class OLMessageBoxFactory;

/// Its user interaction tells the person at this computer, once for each permission and session,
/// that their partner is held up by it, and offers the permissions window.
class OLOSPermissionsServerUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    OLOSPermissionsServerUserInteractionsFactory(
        OLOSPermissionsServerConnectorViewModelFactory viewModelFactory,
        std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactory,
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    OLOSPermissionsServerConnectorViewModelFactory m_viewModelFactory;
    std::shared_ptr<OLOSPermissionsWindowControllerFactory> m_windowControllerFactory;
    std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace ol
