#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/main_interactions/OLPLSynchronizationStateViewModel.h"

namespace ol {

/// Says that the partner list could not be synchronised, and offers to try again or to sign out.
/// Yields null without a view model.
class OLPLSynchronizationStateUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    explicit OLPLSynchronizationStateUserInteractionsFactory(OLPLSynchronizationStateViewModelFactory viewModelFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLPLSynchronizationStateViewModelFactory m_viewModelFactory;
};

} // namespace ol
