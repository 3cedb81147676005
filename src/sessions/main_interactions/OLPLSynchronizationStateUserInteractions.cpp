/*
 * Presents a failed synchronisation as an error with two ways out and passes the user's choice to
 * the view model. The object is its own recovery delegate: the error it presents refers back to
 * it, takes the choices from recoveryOptions and returns the chosen one through attemptRecovery.
 */
#include "sessions/main_interactions/OLPLSynchronizationStateUserInteractions.h"

#include "foundation/CommonTexts.h"
#include "sessions/main_interactions/MainInteractionTexts.h"
#include "ui_base/ServeViewModel.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {
namespace {

enum class RecoveryOption { Retry, Logoff };

class OLPLSynchronizationStateUserInteractions final : public Object,
                                                       public OLUserInteractions,
                                                       public OLPLSynchronizationStateDelegate,
                                                       public ErrorRecoveryDelegate<RecoveryOption> {
public:
    explicit OLPLSynchronizationStateUserInteractions(std::shared_ptr<OLPLSynchronizationStateViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

    void presentSynchronizationStateError(OLPLSynchronizationStateError) override
    {
        // The error value is left unnamed because each one gets the same text and the same
        // choices.
        const Error error{.errorDescription = L10nGlobal::IDS_ORVALINK_TITLE,
                          .recoverySuggestion = L10nGlobal::IDS_ERROR_BUDDY_LOGIN};
        presentError(DelegatingRecoverableError(error, sharedFrom(this)));
    }

    RecoveryOptions recoveryOptions() const override
    {
        // Each label is paired with its enumerator, so attemptRecovery receives an option and does
        // not depend on button order.
        return {{RecoveryOption::Retry, L10nGlobal::IDS_RETRY}, {RecoveryOption::Logoff, L10nGlobal::IDS_LOGOFF}};
    }

    void attemptRecovery(RecoveryOption option) override
    {
        // Whatever is not Retry signs the account out, so a further option would need its own
        // branch here.
        if (option == RecoveryOption::Retry)
            m_viewModel->retrySynchronization();
        else
            m_viewModel->logoutAccount();
    }

private:
    const std::shared_ptr<OLPLSynchronizationStateViewModel> m_viewModel;
};

} // namespace

std::shared_ptr<OLUserInteractions> OLPLSynchronizationStateUserInteractionsFactory::newUserInteraction()
{
    return serve<OLPLSynchronizationStateUserInteractions>(m_viewModelFactory.newPLSynchronizationStateViewModel());
}

} // namespace ol
