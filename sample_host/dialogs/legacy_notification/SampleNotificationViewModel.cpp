/*
 * Fills a notification with texts that depend on its icon type, and with a default action that
 * rewrites one of them. The constructor settles all of this, while the picture is loaded on
 * request, through the delegate window.
 */
#include "sample_host/dialogs/legacy_notification/SampleNotificationViewModel.h"

#include "foundation/Strings.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

// The default action captures this, so a copy of it must not be called after the object is gone.
SampleNotificationViewModel::SampleNotificationViewModel(OLLegacyUserNotificationIconType type)
    : action([this] { informativeText.set(u"Marked as read."_outside); })
{
    // A type whose value is 0 gets the identifier 1, and different types get different
    // identifiers.
    notificationId.set(static_cast<quint64>(type) + 1);
    iconType.set(type);
    notificationTimeout.set(std::chrono::seconds(10));
    shouldCloseImmediately.set(true);

    switch (type) {
    case OLLegacyUserNotificationIconType::AccountPicture:
        title.set(u"Tomas Lind"_outside);
        informativeText.set(u"Have you got a minute to look at the printer?"_outside);
        break;
    case OLLegacyUserNotificationIconType::DeviceOnline:
        title.set(u"Reception desk is online"_s);
        informativeText.set(u"You can connect to it now."_outside);
        break;
    case OLLegacyUserNotificationIconType::Application:
        title.set(u"Orvalink has been updated"_s);
        informativeText.set(
            u"File transfers now carry on after a lost connection, and the list of your computers opens faster than it did before."_outside);
        break;
    }
}

void SampleNotificationViewModel::loadInitialAccountPicture()
{
    // Without a window no picture is asked for, so the delegate must be set before this call.
    if (const auto window = delegate.lock())
        window->updateAccountPictureWithAccountId(accountId, u"https://pictures.example.com/"_s);
}

} // namespace ol::sample
