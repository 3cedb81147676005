/*
 * Shows one legacy notification for each of three icon types, as a chain. Each window is made with
 * the frame of the one before it, read after that one has been shown, so the order of the list
 * matters.
 */
#include "core_ui/windows/OLWindow.h"
#include "dialogs/legacy_notification/OLLegacyNotificationWindowController.h"
#include "sample_host/dialogs/legacy_notification/SampleNotificationViewModel.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleAccountPictures.h"

namespace ol::sample {

namespace {

void showNotifications(Stage& stage)
{
    using enum OLLegacyUserNotificationIconType;
    // Null for the first window, which has none before it.
    QRect previousFrame;
    for (const auto type : {AccountPicture, DeviceOnline, Application}) {
        const auto notification = make<SampleNotificationViewModel>(type);
        // Replaces the ten seconds that the constructor sets.
        notification->notificationTimeout.set({});
        const auto controller = make<OLLegacyNotificationWindowController>(
            notification, make<SampleAccountPictureLoaderFactory>(), previousFrame);
        stage.show(controller);
        previousFrame = controller->window()->frameGeometry();
    }
}

const Scenes scenes{{u"dialogs/legacy_notification"_s, showNotifications}};

} // namespace

} // namespace ol::sample
