#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/main_interactions/OLProxyAuthenticationViewModel.h"

namespace ol {

/// Asks for a proxy's user name and password: in a sheet on the main window, or in a window of its own while the main
/// window is not on screen. Yields null without a view model.
class OLProxyAuthenticationUserInteractionsFactory final : public OLMainWindowUserInteractionsFactory {
public:
    explicit OLProxyAuthenticationUserInteractionsFactory(OLProxyAuthenticationViewModelFactory viewModelFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteractionWithMainWindowController(
        const std::shared_ptr<OLWindowController>& mainWindowController) override;

private:
    const OLProxyAuthenticationViewModelFactory m_viewModelFactory;
};

} // namespace ol
