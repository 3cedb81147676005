/*
 * Reads small files from disk for three view model interfaces. A recording is only checked for
 * existence and passed to `play`; a control file is parsed and its identifier passed to
 * `connectTo`. A session report is turned into one HTML page in a temporary folder, and
 * `localHtmlUrl` gives that page's address until the folder is cleared. Both callbacks must be set
 * before a file is opened.
 */
#include "sample_host/shell/prime/SampleDocuments.h"

#include "foundation/Strings.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ol::sample {

namespace {

const QString reportPage = u"index.html"_s;

std::optional<QString> textOf(const QString& path)
{
    // 1 << 20 is 1,048,576 bytes. `read` stops there, so a longer file is cut off without an
    // error.
    constexpr qint64 longestFile = 1 << 20;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.read(longestFile));
}

} // namespace

void SampleDocuments::playRecordedSessionWithPath(const QString& path)
{
    if (QFileInfo(path).isFile()) {
        play(path);
        return;
    }
    OLAlert{.messageText = u"The recording cannot be found"_s, .informativeText = path}.beginSheet(nullptr);
}

tl::expected<void, OLControlFileError> SampleDocuments::startConnectionWithControlFilePath(const QString& path)
{
    static const QRegularExpression identifierPattern(u"^\\d{6,10}$"_s);

    const std::optional<QString> text = textOf(path);
    if (!text)
        return tl::unexpected(OLControlFileError::Unreadable);
    if (text->section(u'=', 0, 0) != u"partner"_s)
        return tl::unexpected(OLControlFileError::InvalidContent);
    // `partner=731 204 668` followed by a line break gives `731204668`, nine digits, which passes.
    // The word `partner` without an equals sign gets past the check above, leaves an empty
    // identifier here and ends as `IllegalId`.
    const QString identifier = text->section(u'=', 1).trimmed().remove(u' ');
    if (!identifierPattern.match(identifier).hasMatch())
        return tl::unexpected(OLControlFileError::IllegalId);
    connectTo(identifier);
    return {};
}

bool SampleDocuments::unzipSessionReportAndSaveDataJsFileWithSessionReportFilePath(const QString& path)
{
    const std::optional<QString> text = textOf(path);
    // An unreadable or empty file returns before `emplace`, so the previous report survives.
    // Otherwise `emplace` deletes the old folder with its page, and addresses given out earlier
    // lead nowhere.
    if (!text || text->isEmpty() || !m_reportFolder.emplace().isValid())
        return false;
    const QString html = u"<!doctype html><meta charset=utf-8><title>Session report</title><pre>%1</pre>"_s;
    QFile page(m_reportFolder->filePath(reportPage));
    return page.open(QIODevice::WriteOnly) && page.write(html.arg(text->toHtmlEscaped()).toUtf8()) > 0;
}

std::optional<QUrl> SampleDocuments::localHtmlUrl() const
{
    if (!m_reportFolder)
        return std::nullopt;
    return QUrl::fromLocalFile(m_reportFolder->filePath(reportPage));
}

} // namespace ol::sample
