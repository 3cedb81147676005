#pragma once

#include <QString>

namespace ol {

/// A value that is not known yet, such as an identifier or a password, shows as a dash.
inline QString orDash(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}

} // namespace ol
