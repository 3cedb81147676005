#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/dialogs/web_chat/OLWebChatStartupViewModel.h"

namespace ol {

class OLGrabbing;
class OLInvitationSelectViewControllerFactory;

/// Opens a window for each chat that starts, behind the others. `invitationFactory` may be null.
/// Yields null without a view model.
class OLWebChatStartupUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    OLWebChatStartupUserInteractionsFactory(OLWebChatStartupViewModelFactory viewModelFactory,
                                            std::shared_ptr<OLGrabbing> grabbingConfiguration,
                                            std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
        , m_grabbingConfiguration(std::move(grabbingConfiguration))
        , m_invitationFactory(std::move(invitationFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLWebChatStartupViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLGrabbing> m_grabbingConfiguration;
    const std::shared_ptr<OLInvitationSelectViewControllerFactory> m_invitationFactory;
};

} // namespace ol
