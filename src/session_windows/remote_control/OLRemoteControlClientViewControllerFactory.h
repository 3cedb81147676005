#pragma once

#include "session_base/client_window/OLClientWindowContent.h"
#include "session_base/screen/OLClientSessionScalingMediator.h"
#include "view_models/session_windows/remote_control/OLRemoteControlTouchBarViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLFeedbackWindowControllerFactory;
class OLInvitationSelectViewControllerFactory;
class OLLoginMediator;
class OLMessageBoxFactory;
class OLRemoteControlSessionRemoteScreenViewModel;

/// Makes the client-window content that shows one remote screen with its toolbar.
class OLRemoteControlClientViewControllerFactory : public OLClientWindowContentViewControllerFactory {
public:
    /// Only the message boxes are required. A command whose service is missing does nothing.
    struct Services {
        std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory;
        std::shared_ptr<OLLoginMediator> loginMediator;
        OLRemoteControlTouchBarViewModelFactory touchBarFactory;
        std::shared_ptr<OLClientWindowContentScalingMediator> scalingMediator;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
        std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
    };

    OLRemoteControlClientViewControllerFactory(std::shared_ptr<OLRemoteControlSessionRemoteScreenViewModel> viewModel,
                                               Services services);

    OLClientWindowContentType contentType() const override { return OLClientWindowContentType::RemoteControlClient; }
    /// An `OLRemoteControlClientViewController` on fresh view models; null if the screen lacks a required one.
    std::shared_ptr<OLClientWindowContent> newControllerWithWantsAutolayout(bool wantsAutolayout) override;

private:
    const std::shared_ptr<OLRemoteControlSessionRemoteScreenViewModel> m_viewModel;
    const Services m_services;
};

} // namespace ol
