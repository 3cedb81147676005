/*
 * Forwards sign-in and account requests to the delegate, which the locked pointer keeps alive
 * during the call; without a delegate the request is dropped.
 */
#include "shell_services/OLLoginMediator.h"

namespace ol {

void OLLoginMediatorImpl::logInWithReason(const std::optional<QString>& reason, OLWindow* targetWindow,
                                          Callback<void(bool)> callback)
{
    if (const auto receiver = delegate.lock())
        receiver->logInWithReason(reason, targetWindow, std::move(callback));
}

void OLLoginMediatorImpl::createAccount()
{
    if (const auto receiver = delegate.lock())
        receiver->createAccount();
}

} // namespace ol
