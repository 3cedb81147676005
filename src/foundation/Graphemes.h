#pragma once

#include <QString>

namespace ol {

/// How many characters a person sees: a letter with its accents, a flag or a joined emoji each count as one.
qsizetype graphemeCount(QStringView text);

/// The first `count` characters that a person sees; none is ever cut in half.
QString firstGraphemes(QStringView text, qsizetype count);

} // namespace ol
