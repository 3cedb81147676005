#pragma once

#include "foundation/Callback.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLWindow;

/// The one who signs the user in.
class OLLoginMediatorDelegate {
public:
    virtual ~OLLoginMediatorDelegate() = default;

    /// Calls `callback` once, with whether the user ended up signed in.
    virtual void logInWithReason(const std::optional<QString>& reason, OLWindow* targetWindow,
                                 Callback<void(bool)> callback) = 0;
    virtual void createAccount() = 0;
};

/// Lets any page, menu or session ask the user to sign in without knowing who does it.
class OLLoginMediator {
public:
    virtual ~OLLoginMediator() = default;

    void logIn() { logInWithReason(std::nullopt); }
    /// `reason` tells the user why they are asked. Without a delegate nothing happens: `callback` is never called.
    virtual void logInWithReason(const std::optional<QString>& reason, OLWindow* targetWindow = nullptr,
                                 Callback<void(bool signedIn)> callback = {}) = 0;
    virtual void createAccount() = 0;

    std::weak_ptr<OLLoginMediatorDelegate> delegate;
};

/// Passes every request on to the delegate, at once.
class OLLoginMediatorImpl final : public OLLoginMediator {
public:
    void logInWithReason(const std::optional<QString>& reason, OLWindow* targetWindow = nullptr,
                         Callback<void(bool signedIn)> callback = {}) override;
    void createAccount() override;
};

} // namespace ol
