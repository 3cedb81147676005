#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/dialogs/sign_in/BuddyWindowState.h"

#include <QUrl>

#include <optional>

namespace ol {

/// A sign-in on an identity provider's web page. The host learns of its success by itself, and then changes the state.
class OLSSOBrowserViewModel {
public:
    virtual ~OLSSOBrowserViewModel() = default;

    /// The user gave up, or the page could not be loaded.
    virtual void cancelSSO() = 0;

    Observable<std::optional<QUrl>> ssoLoginUrl;
    Observable<BuddyWindowState> loginWindowState{BuddyWindowState::Login};
    /// Set by the user interface; the host calls it when the sign-in has ended without success.
    Callback<void()> loginAbortedCallback;
};

} // namespace ol
