#pragma once

#include <QString>

namespace ol::sample {

/// Marks a text that a real host would have from a server, a disk or another person: a name, a message, an error.
/// Whatever looks such a text up by its value marks it too. A constant would be made too early to be given a prefix.
QString operator""_outside(const char16_t* text, size_t size);

/// The same for a text that is already made, and may be marked already.
QString outsideText(QString text);
/// The same, but short enough for a file system.
QString outsideFileName(const QString& name);

/// Puts `prefix` before every outside text that is made from now on.
void setOutsideTextPrefix(const QString& prefix);

} // namespace ol::sample
