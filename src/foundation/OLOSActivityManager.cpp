/*
 * Writes an action's number as a debug line, in a category that starts at info level.
 */
#include "foundation/OLOSActivityManager.h"

#include <QLoggingCategory>

namespace ol {

namespace {
Q_LOGGING_CATEGORY(lcActivity, "orvalink.ui.activity", QtInfoMsg)
}

void OLOSActivityManager::breadcrumbForAction(OLActivityAction action)
{
    qCDebug(lcActivity, "Action %d", static_cast<int>(action));
}

} // namespace ol
