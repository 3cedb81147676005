#pragma once

#include "dialogs/private_web_window/PrivateWebWindowController.h"
#include "dialogs/web_chat/WebChatHost.h"

#include <memory>

namespace ol {

/// A chat in a window of its own, which comes to the front only when the chat asks for that.
class OLWebChatWindowController final : public PrivateWebWindowController, public WebChatHost {
public:
    /// `invitationFactory` may be null.
    OLWebChatWindowController(std::shared_ptr<OLWebChatViewModel> viewModel,
                              std::shared_ptr<OLWebChatInformUserViewModel> informUserViewModel,
                              std::shared_ptr<OLGrabbing> grabbingConfiguration,
                              std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory);

    void bringWindowToFront() override;
    void navigateToChat() override { showWindow(); }
    void closeChat() override { close(); }

private:
    void didConstruct() override;
    void windowDidLoad() override;
    void windowDidBecomeKey() override { m_viewModel->windowDidChangeKey(true); }
    void windowDidResignKey() override { m_viewModel->windowDidChangeKey(false); }
    QWidget* chatWindow() override;

    const std::shared_ptr<OLWebChatViewModel> m_viewModel;
    const std::shared_ptr<OLWebChatInformUserViewModel> m_informUserViewModel;
};

} // namespace ol
