#pragma once

#include "view_models/os_permissions/OLOSPermissionsViewModel.h"

#include <QString>

namespace ol {

struct PermissionDescription {
    QString glyph;
    QString name;
    QString purpose;
};

PermissionDescription describe(OLOSPermissionKind kind);

} // namespace ol
