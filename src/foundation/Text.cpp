/*
 * Fills numbered placeholders and looks up translations, with English as the fallback.
 */
#include "foundation/Text.h"

#include <QCoreApplication>

namespace ol {

QString fillPlaceholders(const QString& format, const QStringList& arguments)
{
    QString result;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // A character that is not a digit gives -1, so "%x" is copied unchanged, as is "%3" with
        // two arguments.
        const int number = format[i] == u'%' && i + 1 < format.size() ? format[i + 1].digitValue() : 0;
        if (number >= 1 && number <= arguments.size()) {
            result += arguments[number - 1];
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

QString detail::translate(const char* identifier, const char* english)
{
    const QString translation = QCoreApplication::translate("L10nGlobal", identifier);
    // Qt returns the source text when it finds no translation.
    return translation == QLatin1StringView(identifier) ? QString::fromUtf8(english) : translation;
}

} // namespace ol
