/*
 * Shows the permissions window with some permissions missing and with all granted, and starts the
 * interaction used during a session. A preferences button opens the same kind of window for
 * microphone and camera. In each case a `SampleSystemPermissions` holds the state and a view model
 * stands between it and the window.
 */
#include "os_permissions/OLOSPermissionsServerUserInteractions.h"
#include "sample_host/os_permissions/SampleOSPermissions.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol::sample {

namespace {

using enum OLOSPermissionKind;
using enum OLOSPermissionStatus;

void showPermissions(Stage& stage, const QList<OLOSPermission>& permissions)
{
    const auto system = make<SampleSystemPermissions>();
    // Filled in before the view model is made, so the view model finds the scene's permissions
    // from the start.
    system->permissions = permissions;
    stage.show(make<OLOSPermissionsWindowController>(make<SampleOSPermissionsViewModel>(system)));
}

void showMissing(Stage& stage)
{
    showPermissions(stage, {{ScreenRecording, Granted},
                            {RemoteInput, NotAsked},
                            {FileAccess, Denied},
                            {Microphone, NotAsked},
                            {Camera, NotAsked}});
}

void showGranted(Stage& stage)
{
    showPermissions(stage, {{ScreenRecording, Granted}, {RemoteInput, Granted}, {FileAccess, Granted}});
}

void showDuringSession(Stage& stage)
{
    OLOSPermissionsServerUserInteractionsFactory factory(
        osPermissionsServerConnectorViewModelFactory(make<SampleSystemPermissions>()),
        make<OLOSPermissionsWindowControllerFactoryImpl>(), make<OLMessageBoxFactoryImpl>());
    // The factory ends with this function, so the stage is given the interaction to keep.
    stage.keep(factory.newUserInteraction());
}

const Scenes scenes{
    {"os_permissions/missing", showMissing},
    {"os_permissions/granted", showGranted},
    {"os_permissions/during_session", showDuringSession},
};

void openCallPermissions(OLWindow*)
{
    // Static, so each click on the button uses the same permissions, and a change made in one
    // window is still there in the next.
    static const auto system = make<SampleSystemPermissions>(
        SampleSystemPermissions{.permissions = {{Microphone, NotAsked}, {Camera, NotAsked}}});
    make<OLOSPermissionsWindowController>(make<SampleOSPermissionsViewModel>(system))->showWindow();
}

const PreferencesButtons buttons{
    {OLPreferencePaneType::Voice, u"Microphone and camera"_s, u"Allow them for calls"_s, openCallPermissions},
};

} // namespace

} // namespace ol::sample
