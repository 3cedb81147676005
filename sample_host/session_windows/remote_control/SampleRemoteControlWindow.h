#pragma once

#include "sample_host/session_base/SampleSession.h"
#include "sample_host/session_windows/remote_control/SampleRemoteScreen.h"
#include "session_base/client_window/OLClientWindow.h"
#include "shell_services/OLLoginMediator.h"

#include <memory>

namespace ol::sample {

/// One remote screen in a client window, with no session and no partner list around it: a question stands in for
/// signing in, and three check boxes for the contact picker. Create it with `make()`.
class SampleRemoteControlWindow : public Object, public OLLoginMediatorDelegate {
public:
    /// Gives the window its screen, which shows once it is told to connect. Change the members below before this.
    void install();

    void logInWithReason(const std::optional<QString>& reason, OLWindow* targetWindow,
                         Callback<void(bool)> callback) override;
    void createAccount() override { isSignedIn.set(true); }

    Observable<bool> isSignedIn{true};
    const std::shared_ptr<SampleSession> session = make<SampleSession>();
    const std::shared_ptr<SampleRemoteScreen> screen = make<SampleRemoteScreen>(session);
    OLRemoteControlClientViewControllerFactory::Services services = remoteControlServices();
    const std::shared_ptr<OLClientWindow> clientWindow = make<OLClientWindow>();
};

} // namespace ol::sample
