/*
 * Gives the same eight dots for every password, and an empty string for an absent or empty one.
 */
#include "foundation/OLPasswordObfuscator.h"

namespace ol {

QString OLPasswordObfuscator::publicPassword() const
{
    constexpr qsizetype dotCount = 8;
    return privatePassword.get().value_or(QString()).isEmpty() ? QString() : QString(dotCount, u'\u2022');
}

} // namespace ol
