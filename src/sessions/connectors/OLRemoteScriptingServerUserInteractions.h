#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/connectors/OLRemoteScriptingServerConnectorViewModel.h"

#include <memory>

namespace ol {

class OLUserNotificationCenter;

/// Its interaction tells the person at this computer of each step of a partner's script, by notification.
class OLRemoteScriptingServerUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    OLRemoteScriptingServerUserInteractionsFactory(OLRemoteScriptingServerConnectorViewModelFactory viewModelFactory,
                                                   std::shared_ptr<OLUserNotificationCenter> userNotificationCenter);

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLRemoteScriptingServerConnectorViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLUserNotificationCenter> m_userNotificationCenter;
};

} // namespace ol
