/*
 * Offers two services for a list of files, both of which work on the local paths, one to a line.
 */
#include "sample_host/support/SampleSharingServices.h"

#include "core_ui/assets/Assets.h"

namespace ol::sample {
namespace {

QString pathsOf(const QList<QUrl>& items)
{
    QStringList paths;
    for (const QUrl& item : items)
        paths.append(item.toLocalFile());
    return paths.join(u'\n');
}

void copyPaths(const QList<QUrl>& items, QWidget*)
{
    Desktop::current().setClipboardText(pathsOf(items));
}

void mailPaths(const QList<QUrl>& items, QWidget*)
{
    // Encoding keeps line breaks and characters such as & within the body. The result is plain
    // ASCII, so Latin-1 loses nothing.
    openAsURL(u"mailto:?body="_s + QString::fromLatin1(QUrl::toPercentEncoding(pathsOf(items))));
}

} // namespace

QList<SharingService> sampleSharingServices(const QList<QUrl>& items)
{
    if (items.isEmpty())
        return {};
    return {{u"Copy path"_s, icon(u"content_copy"_s), copyPaths}, {u"Mail path"_s, icon(u"mail"_s), mailPaths}};
}

} // namespace ol::sample
