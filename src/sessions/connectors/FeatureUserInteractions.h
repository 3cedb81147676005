#pragma once

#include "session_base/interactions/ConnectorInteractionFactories.h"
#include "view_models/sessions/connectors/FeatureConnectorViewModels.h"

#include <memory>

namespace ol {

class OLPreferencesMediator;

using OLSendFileUserInteractionsFactory =
    HoldingUserInteractionsFactory<OLSendFileConnectorViewModelFactory,
                                   &OLSendFileConnectorViewModelFactory::newSendFileConnectorViewModel>;
using OLRemoteRebootClientUserInteractionsFactory = HoldingUserInteractionsFactory<
    OLRemoteRebootClientConnectorViewModelFactory,
    &OLRemoteRebootClientConnectorViewModelFactory::newRemoteRebootClientConnectorViewModel>;
using OLFileTransferServerUserInteractionsFactory = HoldingUserInteractionsFactory<
    OLFileTransferServerConnectorViewModelFactory,
    &OLFileTransferServerConnectorViewModelFactory::newFileTransferServerConnectorViewModel>;
using OLRemoteUpdateServerUserInteractionsFactory =
    HoldingUserInteractionsFactory<OLRemoteUpdateServerConnectorViewModelFactory,
                                   &OLRemoteUpdateServerConnectorViewModelFactory::newRemoteUpdateConnectorViewModel>;

/// Its interaction opens the preferences that a partner asks for.
class OLRemoteActionsUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    OLRemoteActionsUserInteractionsFactory(OLRemoteActionsConnectorViewModelFactory viewModelFactory,
                                           std::shared_ptr<OLPreferencesMediator> preferencesMediator);

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLRemoteActionsConnectorViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
};

/// Its interaction shows the latest reason why a tool did not open on the partner's computer.
class OLTaskchainsClientUserInteractionsFactory
    : public PromptingUserInteractionsFactory<OLTaskchainsClientConnectorViewModelFactory> {
public:
    using PromptingUserInteractionsFactory::PromptingUserInteractionsFactory;

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;
};

} // namespace ol
