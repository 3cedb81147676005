/*
 * Compares names and makes sort keys with one shared collator, so that both follow the same rules.
 */
#include "foundation/NaturalOrder.h"

#include <QCollator>
#include <QLocale>

namespace ol {

namespace {

QCollator naturalCollator(const QLocale& locale)
{
    // In the C locale QCollator compares code points and ignores numeric mode.
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

const QCollator& currentCollator()
{
    static QLocale locale;
    static QCollator collator = naturalCollator(locale);
    // The default locale can change while the program runs. Checking on each call rebuilds the
    // collator only after such a change, and keys made earlier then no longer match new ones.
    if (const QLocale current; current != locale) {
        locale = current;
        collator = naturalCollator(locale);
    }
    return collator;
}

} // namespace

int naturalCompare(QStringView left, QStringView right)
{
    return currentCollator().compare(left, right);
}

QCollatorSortKey naturalSortKey(const QString& text)
{
    return currentCollator().sortKey(text);
}

} // namespace ol
