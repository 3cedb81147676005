#pragma once

#include "session_base/interactions/ConnectorInteractionFactories.h"
#include "view_models/sessions/connectors/AccessConnectorViewModels.h"

#include <memory>

namespace ol {

// These interactions close their boxes when they are released, and answer an open question with no.

class OLChangeDirectionUserInteractionsFactory
    : public PromptingUserInteractionsFactory<OLChangeDirectionConnectorViewModelFactory> {
public:
    using PromptingUserInteractionsFactory::PromptingUserInteractionsFactory;

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;
};

class OLClientAccessControlsUserInteractionsFactory
    : public PromptingUserInteractionsFactory<OLClientAccessControlsConnectorViewModelFactory> {
public:
    using PromptingUserInteractionsFactory::PromptingUserInteractionsFactory;

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;
};

} // namespace ol
