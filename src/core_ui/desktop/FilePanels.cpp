/*
 * Adjusts file names for the panels: one function completes an extension, the other replaces what
 * would act as part of a path.
 */
#include "core_ui/desktop/FilePanels.h"

#include "foundation/Strings.h"

#include <QRegularExpression>

namespace ol {

QUrl withExtension(const QUrl& url, const QString& extension)
{
    const QString suffix = u'.' + extension;
    const QString path = url.path();
    // For `png`, `a.PNG` stays as it is, while `a.jpg` becomes `a.jpg.png`.
    if (extension.isEmpty() || path.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive))
        return url;
    QUrl extended = url;
    extended.setPath(path + suffix);
    return extended;
}

QString safeFileName(const QString& name)
{
    // A leading run becomes one hyphen, each separator its own: `../a:b` turns into `--a-b`.
    static const QRegularExpression pathParts(uR"([/\\:]|^[.~]+)"_s);
    return QString(name).replace(pathParts, u"-"_s);
}

} // namespace ol
