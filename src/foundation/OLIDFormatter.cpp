/*
 * Strips the spaces from an identifier and regroups it if only the digits 0 to 9 remain.
 */
#include "foundation/OLIDFormatter.h"

#include <algorithm>

namespace ol {

QString OLIDFormatter::validateID(const QString& identifier)
{
    constexpr qsizetype groupLength = 3;

    QString digits = identifier;
    digits.remove(u' ');
    if (digits.isEmpty()
        || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return identifier;

    // Working from the right keeps the remaining positions valid: "12345" is split at 2, and "123"
    // not at all.
    for (qsizetype position = digits.size() - groupLength; position > 0; position -= groupLength)
        digits.insert(position, u' ');
    return digits;
}

} // namespace ol
