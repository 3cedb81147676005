/*
 * Defines the lcUi category, which leaves out debug messages by default.
 */
#include "foundation/Logging.h"

namespace ol {

Q_LOGGING_CATEGORY(lcUi, "orvalink.ui", QtInfoMsg)

} // namespace ol
