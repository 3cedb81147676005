#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLPLSignInNotificationDelegate {
public:
    virtual ~OLPLSignInNotificationDelegate() = default;

    /// Replaces an earlier sign-in notification for the same name.
    virtual void showNotificationWithName(const QString& name, quint64 accountId,
                                          const std::optional<QString>& accountPictureURL) = 0;
};

/// Announces that an account has signed in.
using OLPLSignInNotificationViewModel = DelegatingViewModel<OLPLSignInNotificationDelegate>;

struct OLPLSignInNotificationViewModelFactory {
    Callback<std::shared_ptr<OLPLSignInNotificationViewModel>()> newPLSignInNotificationViewModel;
};

} // namespace ol
