#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/session_windows/remote_control/CommandCompletion.h"

#include <QList>

#include <memory>

namespace ol {

class OLPLItemViewModel;

/// Invites contacts into a running remote-control session.
class OLRCInvitationViewModel {
public:
    virtual ~OLRCInvitationViewModel() = default;

    virtual void inviteSelectedContact(std::shared_ptr<OLPLItemViewModel> contact, CommandCompletion completion) = 0;

    Observable<bool> isAccountLoggedIn;
    /// Whom the picker leaves out, such as those who are in the session already.
    Observable<QList<quint64>> excludedKestridIds;
};

struct OLRCInvitationViewModelFactory {
    Callback<std::shared_ptr<OLRCInvitationViewModel>()> newRCInvitationViewModel;
};

} // namespace ol
