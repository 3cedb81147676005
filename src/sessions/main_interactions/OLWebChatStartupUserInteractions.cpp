#include "sessions/main_interactions/OLWebChatStartupUserInteractions.h"

#include "dialogs/web_chat/OLWebChatWindowController.h"
#include "ui_base/ServeViewModel.h"

namespace ol {
namespace {

constexpr QSize smallestChatWindow(490, 450);

class OLWebChatStartupUserInteractions final : public Object,
                                               public OLUserInteractions,
                                               public OLWebChatStartupDelegate {
public:
    OLWebChatStartupUserInteractions(std::shared_ptr<OLWebChatStartupViewModel> viewModel,
                                     std::shared_ptr<OLGrabbing> grabbingConfiguration,
                                     std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory)
        : m_viewModel(std::move(viewModel))
        , m_grabbingConfiguration(std::move(grabbingConfiguration))
        , m_invitationFactory(std::move(invitationFactory))
    {
    }

    void chatDidStartWithWebChatViewModel(std::shared_ptr<OLWebChatViewModel> webChatViewModel,
                                          std::shared_ptr<OLWebChatInformUserViewModel> informUserViewModel) override
    {
        const auto chat = make<OLWebChatWindowController>(std::move(webChatViewModel), std::move(informUserViewModel),
                                                          m_grabbingConfiguration, m_invitationFactory);
        chat->setInstance(chat);
        chat->window()->setMinimumSize(smallestChatWindow);
        if (!chat->isWindowVisible())
            chat->window()->orderBack();
    }

private:
    const std::shared_ptr<OLWebChatStartupViewModel> m_viewModel;
    const std::shared_ptr<OLGrabbing> m_grabbingConfiguration;
    const std::shared_ptr<OLInvitationSelectViewControllerFactory> m_invitationFactory;
};

} // namespace

std::shared_ptr<OLUserInteractions> OLWebChatStartupUserInteractionsFactory::newUserInteraction()
{
    const auto viewModel = m_viewModelFactory.newWebChatStartupViewModel();
    auto interaction = serve<OLWebChatStartupUserInteractions>(viewModel, m_grabbingConfiguration, m_invitationFactory);
    if (interaction)
        viewModel->registerChatListener();
    return interaction;
}

} // namespace ol
