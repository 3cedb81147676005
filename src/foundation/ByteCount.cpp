/*
 * Formats sizes with one decimal, capping them first because a count above the qint64 range would
 * turn negative in the cast.
 */
#include "foundation/ByteCount.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace ol {

QString stringWithByteCount(quint64 bytes)
{
    constexpr quint64 largest = std::numeric_limits<qint64>::max();
    return QLocale().formattedDataSize(static_cast<qint64>(std::min(bytes, largest)), 1, QLocale::DataSizeSIFormat);
}

} // namespace ol
