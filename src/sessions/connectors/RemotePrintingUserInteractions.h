#pragma once

#include "session_base/interactions/ConnectorInteractionFactories.h"
#include "view_models/sessions/connectors/RemotePrintingConnectorViewModels.h"

#include <memory>

namespace ol {

class OLDockTileFacade;
class OLUserNotificationCenter;

/// Its interaction shows documents on their way to this computer's printer, and what went wrong with them.
/// Releasing it closes its boxes and takes its progress off the dock tile.
class OLRemotePrintingClientUserInteractionsFactory
    : public PromptingUserInteractionsFactory<OLRemotePrintingClientConnectorViewModelFactory> {
public:
    OLRemotePrintingClientUserInteractionsFactory(OLRemotePrintingClientConnectorViewModelFactory viewModelFactory,
                                                  std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                                  std::shared_ptr<OLUserNotificationCenter> userNotificationCenter,
                                                  std::shared_ptr<OLDockTileFacade> dockTileFacade);

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const std::shared_ptr<OLUserNotificationCenter> m_userNotificationCenter;
    const std::shared_ptr<OLDockTileFacade> m_dockTileFacade;
};

/// Its interaction asks before the printer driver is installed on this computer. Releasing it answers with no.
class OLRemotePrintingServerUserInteractionsFactory
    : public PromptingUserInteractionsFactory<OLRemotePrintingServerConnectorViewModelFactory> {
public:
    using PromptingUserInteractionsFactory::PromptingUserInteractionsFactory;

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;
};

} // namespace ol
