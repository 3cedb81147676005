#pragma once

#include "view_models/session_windows/remote_control/OLRemoteControlTouchBarViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLClientWindowFactory;
class OLCustomizationProperties;
class OLDockTileFacade;
class OLFeedbackWindowControllerFactory;
class OLGrabbing;
class OLInvitationSelectViewControllerFactory;
class OLLoginMediator;
class OLMessageBoxFactory;
class OLPreferencesMediator;
class OLUserNotificationCenter;

/// What a host shares with its UI sessions. It can fill this once; each kind of session says what it needs of it.
struct UISessionServices {
    std::shared_ptr<OLGrabbing> grabbingConfiguration;
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
    std::shared_ptr<OLPreferencesMediator> preferencesMediator;
    std::shared_ptr<OLUserNotificationCenter> userNotificationCenter;
    std::shared_ptr<OLDockTileFacade> dockTileFacade;
    std::shared_ptr<OLClientWindowFactory> clientWindowFactory;
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
    std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory;

    // Every session does without these.
    OLRemoteControlTouchBarViewModelFactory touchBarViewModelFactory;
    std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory;
    std::shared_ptr<OLLoginMediator> loginMediator;
    std::shared_ptr<OLCustomizationProperties> customizationProperties;
};

} // namespace ol
