#pragma once

#include <QLoggingCategory>

namespace ol {

/// The library's category, "orvalink.ui": `qCWarning(lcUi) << ...`. No password is ever written to it.
Q_DECLARE_LOGGING_CATEGORY(lcUi)

} // namespace ol
