/*
 * Puts one prefix, shared by the whole program, before texts and file names as they are made.
 */
#include "sample_host/support/OutsideText.h"

namespace ol::sample {
namespace {

QString& currentPrefix()
{
    // Made on first use, so it is ready even for a caller that runs during static initialisation.
    static QString prefix;
    return prefix;
}

} // namespace

QString operator""_outside(const char16_t* text, size_t size)
{
    return outsideText(QString::fromUtf16(text, qsizetype(size)));
}

QString outsideText(QString text)
{
    // Marking twice changes nothing: with the prefix "#", "Ann" becomes "#Ann" and stays that way.
    if (!text.isEmpty() && !text.startsWith(currentPrefix()))
        text.prepend(currentPrefix());
    return text;
}

QString outsideFileName(const QString& name)
{
    return currentPrefix().left(180) + name;
}

void setOutsideTextPrefix(const QString& prefix)
{
    currentPrefix() = prefix;
}

} // namespace ol::sample
