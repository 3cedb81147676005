#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <QtGlobal>

#include <memory>

namespace ol {

class OLLegacyUserNotificationViewModel;

class OLLegacyUserNotificationListenerDelegate {
public:
    virtual ~OLLegacyUserNotificationListenerDelegate() = default;

    /// Replaces the shown notification that has the same identifier, unless that is 0.
    virtual void showNotificationWithViewModel(std::shared_ptr<OLLegacyUserNotificationViewModel> viewModel) = 0;
    virtual void closeNotificationWithNotificationId(quint64 notificationId) = 0;
};

/// Hands over the notifications that the application shows in windows of its own.
using OLLegacyUserNotificationListenerViewModel = DelegatingViewModel<OLLegacyUserNotificationListenerDelegate>;

struct OLLegacyUserNotificationListenerViewModelFactory {
    Callback<std::shared_ptr<OLLegacyUserNotificationListenerViewModel>()> newLegacyUserNotificationListenerViewModel;
};

} // namespace ol
