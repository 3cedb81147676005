#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace ol {

/// Orders names as people expect: by the rules of the default locale, ignoring case, and "PC 2" before "PC 10".
/// Negative when `left` comes first, zero when neither does. For the main thread only.
int naturalCompare(QStringView left, QStringView right);

inline bool naturalLess(QStringView left, QStringView right)
{
    return naturalCompare(left, right) < 0;
}

/// A key that orders as `naturalCompare` does, but much faster: make one for each row of a long list.
/// Keys made under different default locales must not be compared.
QCollatorSortKey naturalSortKey(const QString& text);

} // namespace ol
