#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <memory>

namespace ol {

enum class OLPLSynchronizationStateError { Failed = 0 };

class OLPLSynchronizationStateDelegate {
public:
    virtual ~OLPLSynchronizationStateDelegate() = default;

    /// Returns once the user has chosen between trying again and signing out.
    virtual void presentSynchronizationStateError(OLPLSynchronizationStateError error) = 0;
};

/// Reports that the partner list could not be synchronised with the account.
class OLPLSynchronizationStateViewModel : public DelegatingViewModel<OLPLSynchronizationStateDelegate> {
public:
    virtual void retrySynchronization() = 0;
    virtual void logoutAccount() = 0;
};

struct OLPLSynchronizationStateViewModelFactory {
    Callback<std::shared_ptr<OLPLSynchronizationStateViewModel>()> newPLSynchronizationStateViewModel;
};

} // namespace ol
