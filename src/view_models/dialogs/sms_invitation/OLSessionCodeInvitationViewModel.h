#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"
#include "foundation/Observable.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

/// Creates the service case to which a customer is then invited by text message.
class OLSessionCodeInvitationViewModel {
public:
    virtual ~OLSessionCodeInvitationViewModel() = default;

    /// `serviceCaseCreatedCallback` may be called on any thread.
    virtual void createServiceCaseWithServiceCaseCreatedCallback(
        Callback<void(const std::optional<QString>& serviceCaseID)> serviceCaseCreatedCallback,
        Callback<void(const std::optional<Error>&)> completionCallback) = 0;
    /// The user has seen the hint about text messages.
    virtual void smsPopoverDidShow() = 0;

    Observable<bool> inviteButtonHidden;
    Observable<bool> smsPromoteHidden;
};

struct OLSessionCodeInvitationViewModelFactory {
    Callback<std::shared_ptr<OLSessionCodeInvitationViewModel>()> newSessionCodeInvitationViewModel;
};

} // namespace ol
