#include "os_permissions/PermissionDescription.h"

#include "os_permissions/OSPermissionsTexts.h"

namespace ol {

PermissionDescription describe(OLOSPermissionKind kind)
{
    using namespace L10nGlobal;
    switch (kind) {
    case OLOSPermissionKind::ScreenRecording:
        return {u"screen_share"_s, IDS_OSPERMISSION_SCREEN, IDS_OSPERMISSION_SCREEN_PURPOSE};
    case OLOSPermissionKind::RemoteInput:
        return {u"keyboard"_s, IDS_OSPERMISSION_INPUT, IDS_OSPERMISSION_INPUT_PURPOSE};
    case OLOSPermissionKind::FileAccess:
        return {u"folder"_s, IDS_OSPERMISSION_FILES, IDS_OSPERMISSION_FILES_PURPOSE};
    case OLOSPermissionKind::Microphone:
        return {u"mic"_s, IDS_OSPERMISSION_MICROPHONE, IDS_OSPERMISSION_MICROPHONE_PURPOSE};
    case OLOSPermissionKind::Camera:
        return {u"videocam"_s, IDS_OSPERMISSION_CAMERA, IDS_OSPERMISSION_CAMERA_PURPOSE};
    }
    return {u"lock"_s, IDS_OSPERMISSION_OTHER, IDS_OSPERMISSION_OTHER_PURPOSE};
}

} // namespace ol
