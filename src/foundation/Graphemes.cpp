/*
 * Counts and cuts text at the grapheme boundaries that Qt finds.
 */
#include "foundation/Graphemes.h"

#include <QTextBoundaryFinder>

namespace ol {

qsizetype graphemeCount(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Past the end the finder gives -1, so empty text counts as 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString firstGraphemes(QStringView text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    // Stopping at the end of the text keeps that -1 out of `end`.
    for (; count > 0 && end < text.size(); --count)
        end = finder.toNextBoundary();
    return text.first(end).toString();
}

} // namespace ol
