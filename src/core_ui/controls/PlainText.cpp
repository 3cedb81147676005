#include "core_ui/controls/PlainText.h"

using namespace Qt::StringLiterals;

namespace ol {

QString escapeMnemonics(QString text)
{
    return text.replace(u'&', u"&&"_s);
}

QString unescapeMnemonics(const QString& text)
{
    QString shown;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == u'&' && index + 1 < text.size())
            ++index;
        shown += text[index];
    }
    return shown;
}

QString plainToolTip(const QString& text)
{
    // Qt takes a text for markup only if it holds a tag or an escaped one.
    if (!text.contains(u'<') && !text.contains(u"&lt;"))
        return text;
    return u"<p style='white-space:pre-wrap'>"_s + text.toHtmlEscaped() + u"</p>"_s;
}

} // namespace ol
