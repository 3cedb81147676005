#pragma once

#include "main_window_pages/PageFactories.h"
#include "view_models/main_window_pages/chat/OLMainWindowChatViewModelComposition.h"

#include <memory>

namespace ol {

class OLInvitationSelectViewControllerFactory;
class OLSidebarSelectionMediator;

/// Makes the page that shows the user's chat. Making the page starts the chat.
class OLMainWindowChatViewControllerFactory final : public OLMainWindowSidebarItemViewControllerFactory {
public:
    struct Inputs {
        OLMainWindowChatViewModelComposition viewModel;
        std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory;
        std::shared_ptr<OLSidebarSelectionMediator> sidebarSelectionMediator;
    };

    explicit OLMainWindowChatViewControllerFactory(Inputs inputs)
        : m_inputs(std::move(inputs))
    {
    }

    std::shared_ptr<OLSidebarItem> newSidebarItemViewController() override;

private:
    const Inputs m_inputs;
};

} // namespace ol
