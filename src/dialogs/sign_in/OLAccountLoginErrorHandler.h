#pragma once

#include "view_models/dialogs/sign_in/OLAccountLoginViewModel.h"
#include "view_models/ui_base/OLConsoleLauncherViewModel.h"

#include <QString>

#include <memory>

namespace ol {

/// Tells the user why a sign-in failed, and offers the way out where there is one.
class OLAccountLoginErrorHandler {
public:
    explicit OLAccountLoginErrorHandler(std::shared_ptr<OLConsoleLauncherViewModel> consoleLauncherViewModel);

    /// Returns when the user has answered the application-modal alert.
    void handleError(OLAccountLoginError error, const QString& message) const;

private:
    class TrustedDeviceMessageRecoverer;
    class ActivationExpiredRecoverer;

    std::shared_ptr<TrustedDeviceMessageRecoverer> m_trustedDeviceMessageRecoverer;
    std::shared_ptr<ActivationExpiredRecoverer> m_activationExpiredRecoverer;
};

} // namespace ol
