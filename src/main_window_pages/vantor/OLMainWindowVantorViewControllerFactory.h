#pragma once

#include "main_window_pages/PageFactories.h"
#include "view_models/dialogs/sms_invitation/OLSessionCodeInvitationViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRemoteControlViewModelComposition.h"
#include "view_models/main_window_pages/vantor/OLMainWindowVantorViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLDiscoveryMediator;
class OLPLUtils;
class OLViewControllerFactory;

/// Makes the page from which an expert connects to a customer's camera, or invites the customer.
class OLMainWindowVantorViewControllerFactory final : public OLMainWindowSidebarItemViewControllerFactory {
public:
    struct Inputs {
        /// Only its recent partners and its outgoing connection are used.
        OLMainWindowRemoteControlViewModelComposition viewModel;
        OLMainWindowVantorViewModelFactory mainWindowVantorViewModelFactory;
        OLSessionCodeInvitationViewModelFactory sessionCodeInviteViewModelFactory;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
        std::shared_ptr<OLDiscoveryMediator> discoveryMediator;
        std::shared_ptr<OLViewControllerFactory> mainWindowStatusViewControllerFactory;
        std::shared_ptr<OLPLUtils> plUtils;
    };

    explicit OLMainWindowVantorViewControllerFactory(Inputs inputs)
        : m_inputs(std::move(inputs))
    {
    }

    std::shared_ptr<OLSidebarItem> newSidebarItemViewController() override;

private:
    const Inputs m_inputs;
};

} // namespace ol
