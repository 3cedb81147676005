#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/main_interactions/OLSessionInvitationViewModels.h"

namespace ol {

class OLMessageBoxFactory;

/// Asks the user about incoming invitations and forwarded sessions, and reports on invitations that were sent.
/// Releasing the interaction declines the questions that are still open.
class OLSessionInvitationUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    OLSessionInvitationUserInteractionsFactory(
        OLSessionInvitationViewModelFactoryComposition viewModelFactoryComposition,
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory, QString meetingIncompatibleVersionMessageFormatP1)
        : m_viewModelFactoryComposition(std::move(viewModelFactoryComposition))
        , m_messageBoxFactory(std::move(messageBoxFactory))
        , m_meetingIncompatibleVersionMessageFormatP1(std::move(meetingIncompatibleVersionMessageFormatP1))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLSessionInvitationViewModelFactoryComposition m_viewModelFactoryComposition;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const QString m_meetingIncompatibleVersionMessageFormatP1;
};

} // namespace ol
