#pragma once

#include <QtGlobal>

namespace ol {

/// The kind of help that a service case is for.
enum class OLPListServiceCaseTypes : qint64 { RemoteControl = 0, Vantor = 1 };

} // namespace ol
