#pragma once

#include "foundation/Callback.h"
#include "view_models/dialogs/legacy_notification/OLLegacyUserNotificationViewModel.h"

namespace ol::sample {

/// Stays for ten seconds. Each icon type comes with texts, and an identifier, of its own.
class SampleNotificationViewModel : public OLLegacyUserNotificationViewModel {
public:
    explicit SampleNotificationViewModel(OLLegacyUserNotificationIconType type);

    void performAction() override { action(); }
    void notificationWillClose() override { wasDismissed = true; }
    void loadInitialAccountPicture() override;

    /// Whose picture it shows.
    quint64 accountId = 1017;
    /// What a click does. At first it changes the text.
    Callback<void()> action;
    bool wasDismissed = false;
};

} // namespace ol::sample
