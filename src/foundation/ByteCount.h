#pragma once

#include <QString>

namespace ol {

/// A size in the default locale and in powers of 1000: "512 bytes", "1.5 MB".
QString stringWithByteCount(quint64 bytes);

} // namespace ol
