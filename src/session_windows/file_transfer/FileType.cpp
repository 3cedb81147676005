/*
 * Finds the description, icon and sort key for a file name. ofFileName cuts the name down to its
 * lower-case extension and looks in a map that lives as long as the program. Only for a new
 * extension does lookUp ask Qt's MIME database and turn the answer into a text and an icon name.
 */
#include "session_windows/file_transfer/FileType.h"

#include "foundation/NaturalOrder.h"
#include "foundation/Strings.h"

#include <QMimeDatabase>

#include <unordered_map>

namespace ol {

namespace {

QString iconNameFor(const QMimeType& type)
{
    // The first match wins, so the longer prefixes must stand before "x-office-" and "text-",
    // which would catch them too.
    static constexpr std::pair<QStringView, QStringView> families[] = {
        {u"image-", u"picture"},
        {u"audio-", u"sound"},
        {u"video-", u"film"},
        {u"package-", u"archive"},
        {u"x-office-spreadsheet", u"table"},
        {u"x-office-", u"document"},
        {u"text-x-script", u"code"},
        {u"text-html", u"code"},
        {u"text-", u"document"},
    };
    const QString family = type.genericIconName();
    for (const auto& [prefix, name] : families) {
        if (family.startsWith(prefix))
            return u"file_type/"_s + name.toString();
    }
    return u"file_type/file"_s;
}

/// Leaves the other letters alone, so that "PDF" stays as it is.
QString withCapitalInitials(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == 0 || text.at(i - 1).isSpace())
            text[i] = text.at(i).toUpper();
    }
    return text;
}

FileType lookUp(const QString& extension)
{
    const QMimeType type = QMimeDatabase().mimeTypesForFileName(u"file."_s + extension).value(0);
    if (!type.isValid() || type.isDefault() || type.comment().isEmpty())
        return {u"File"_s, u"file_type/file"_s};
    return {withCapitalInitials(type.comment()), iconNameFor(type)};
}

} // namespace

// The sort key is built from the member, as text has already been moved from. This relies on
// description being declared before sortKey.
FileType::FileType(QString text, QString icon)
    : description(std::move(text))
    , iconName(std::move(icon))
    , sortKey(naturalSortKey(description))
{
}

const FileType& FileType::ofFileName(const QString& name)
{
    // References into an unordered_map survive later insertions, which keeps the returned ones
    // valid.
    static std::unordered_map<QString, FileType> known;

    // A leading dot starts no extension: ".profile" has none, while "a.tar.GZ" has "gz".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot > 0 ? name.sliced(dot + 1).toLower() : QString();
    const auto found = known.find(extension);
    return found != known.end() ? found->second : known.emplace(extension, lookUp(extension)).first->second;
}

} // namespace ol
