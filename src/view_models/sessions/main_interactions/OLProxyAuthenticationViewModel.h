#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <QString>

#include <memory>

namespace ol {

/// How a proxy prompt ended. It carries what stood in the dialog also when that was cancelled.
struct OLProxyAuthenticationResponse {
    bool confirmed = false;
    QString username;
    /// Never log it.
    QString password;
    bool saveCredentials = false;
};

class OLProxyAuthenticationDelegate {
public:
    using ResponseCallback = Callback<void(const OLProxyAuthenticationResponse&)>;

    virtual ~OLProxyAuthenticationDelegate() = default;

    /// `description` is what the proxy says about itself, and may be empty. Responds once.
    virtual void showProxyAuthenticationWithUsername(const QString& username, const QString& password,
                                                     const QString& ipAndPort, const QString& description,
                                                     ResponseCallback responseCallback) = 0;
};

/// Through which the host asks for a proxy's user name and password.
using OLProxyAuthenticationViewModel = DelegatingViewModel<OLProxyAuthenticationDelegate>;

struct OLProxyAuthenticationViewModelFactory {
    Callback<std::shared_ptr<OLProxyAuthenticationViewModel>()> newProxyAuthenticationViewModel;
};

} // namespace ol
