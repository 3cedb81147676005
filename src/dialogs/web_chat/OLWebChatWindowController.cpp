/*
 * Hosts the web chat in a private web window and acts as delegate to both of its view models,
 * which reach it through weak pointers.
 */
#include "dialogs/web_chat/OLWebChatWindowController.h"

#include "core_ui/windows/OLWindow.h"
#include "dialogs/web_chat/WebChatTexts.h"

namespace ol {

// Base classes are initialised before members, so viewModel is still set when webViewDataSource is
// read from it, and is moved from only afterwards.
OLWebChatWindowController::OLWebChatWindowController(
    std::shared_ptr<OLWebChatViewModel> viewModel, std::shared_ptr<OLWebChatInformUserViewModel> informUserViewModel,
    std::shared_ptr<OLGrabbing> grabbingConfiguration,
    std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory)
    : PrivateWebWindowController(viewModel->webViewDataSource, std::move(grabbingConfiguration))
    , WebChatHost(std::move(invitationFactory))
    , m_viewModel(std::move(viewModel))
    , m_informUserViewModel(std::move(informUserViewModel))
{
}

void OLWebChatWindowController::didConstruct()
{
    // Done here since a weak pointer to this needs a shared owner, which does not exist yet in the
    // constructor.
    m_viewModel->delegate = weakFrom(this);
    m_informUserViewModel->delegate = weakFrom(this);
}

void OLWebChatWindowController::windowDidLoad()
{
    PrivateWebWindowController::windowDidLoad();
    window()->setTitle(L10nGlobal::IDS_BUDDY_CHAT_TITLE);
}

void OLWebChatWindowController::bringWindowToFront()
{
    window()->orderFront();
}

QWidget* OLWebChatWindowController::chatWindow()
{
    // A hidden window is not offered, so callers have to expect null.
    return isWindowVisible() ? window() : nullptr;
}

} // namespace ol
