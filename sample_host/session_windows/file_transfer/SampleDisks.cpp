/*
 * Builds a small tree of made-up files in a temporary directory and translates between its real
 * paths and those of a pretend remote computer. The local side lives under "mara", and the remote
 * side has its root at "remote". Translating a path only works on its text; contains() is the
 * check that looks at the disk and follows links, so code that changes files needs it as well.
 */
#include "sample_host/session_windows/file_transfer/SampleDisks.h"

#include "foundation/Strings.h"
#include "sample_host/support/OutsideText.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace ol::sample {

namespace {

QByteArray drawRackLayout()
{
    QImage image(560, 360, QImage::Format_RGB32);
    image.fill(QColor(0x26, 0x32, 0x3E));
    QPainter painter(&image);
    for (int unit = 0; unit < 7; ++unit) {
        const QRect server(60, 26 + unit * 45, 440, 38);
        painter.fillRect(server, QColor(0x4B, 0x5A, 0x6B));
        // The multiplication and the remainder come before the sum, so units 0 to 6 get 3, 8, 7,
        // 6, 5, 4 and 3 bays. Eight bays end left of the status light.
        for (int bay = 0; bay < 3 + unit * 5 % 6; ++bay)
            painter.fillRect(server.x() + 12 + bay * 42, server.y() + 9, 34, 20, QColor(0x1B, 0x23, 0x2C));
        painter.fillRect(server.right() - 24, server.y() + 14, 10, 10, QColor(unit == 4 ? 0xFBBF24 : 0x4ADE80));
    }
    painter.end();

    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

struct SampleFile {
    QString path;
    int daysOld = 0;
    /// Filled up with zeros to this size.
    qint64 size = 0;
    QByteArray content;
};

std::vector<SampleFile> sampleFiles()
{
    return {
        {u"mara/Handover.pdf"_s, 1, 2'400'000},
        {u"mara/Notes.txt"_s, 5, 0,
         "Workstation 2, Tuesday\n\n- Printer driver is two versions behind\n- Backup stops at 80%: see setup.log\n"
         "- Send the handover before five\n"},
        {u"mara/Rack layout.png"_s, 41, 0, drawRackLayout()},
        {u"mara/Site survey.mp4"_s, 12, 38'000'000},
        {u"mara/.profile"_s, 200, 0, "export EDITOR=nano\n"},
        {u"mara/Invoices/Invoice 9.pdf"_s, 64, 84'000},
        {u"mara/Invoices/Invoice 10.pdf"_s, 33, 91'000},
        {u"mara/Invoices/Hours.csv"_s, 3, 0, "Day,Hours\nMonday,6\nTuesday,7.5\n"},
        {u"remote/srv/share/setup.log"_s, 1, 0, QByteArray("09:14 Copying files... done\n").repeated(1500)},
        {u"remote/srv/share/Notes.txt"_s, 90, 0, "Please do not switch this computer off.\n"},
        {u"remote/srv/share/Drivers/printer-4.2.zip"_s, 53, 6'200'000},
        {u"remote/srv/share/Drivers/Read me.txt"_s, 53, 0, "Remove the old driver first.\n"},
        {u"remote/srv/share/Logs/backup.log"_s, 0, 0, "02:00 Backup started\n02:41 Disk full\n"},
    };
}

} // namespace

SampleDisks::SampleDisks()
    : m_directory(QDir::temp().filePath(u"files-XXXXXX"_s))
{
    if (!isValid())
        return;

    // The temporary directory may itself be reached through a link. contains() compares canonical
    // paths, so without this step it could take the sample's own files for outside ones.
    m_root = QFileInfo(m_directory.path()).canonicalFilePath();
    const QDir root(m_root);
    root.mkpath(u"mara/Photos"_s);
    root.mkpath(u"remote/srv/share/Inbox"_s);
    for (const SampleFile& sample : sampleFiles()) {
        const QFileInfo place(root, sample.path);
        root.mkpath(place.path());
        QFile file(place.dir().filePath(outsideFileName(place.fileName())));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        file.write(sample.content);
        // The larger size wins: an empty content with size 2,400,000 becomes that many zeros,
        // while a text with size 0 keeps its own length.
        file.resize(std::max(sample.size, file.size()));
        // The date comes last, because writing or resizing afterwards would set it to the present
        // again.
        file.setFileTime(QDateTime::currentDateTime().addDays(-sample.daysOld), QFile::FileModificationTime);
    }
}

QString SampleDisks::localHome() const
{
    return m_root + u"/mara"_s;
}

QString SampleDisks::realPathOf(const QString& remotePath) const
{
    // Cleaning resolves ".." before the check: "/srv/../../mara" ends up beside the remote root
    // and gives an empty string. The slash added in the comparison lets the root itself pass, but
    // not a sibling whose name merely begins with "remote".
    const QString path = QDir::cleanPath(remoteRoot() + u'/' + remotePath);
    return (path + u'/').startsWith(remoteRoot() + u'/') ? path : QString();
}

QString SampleDisks::remotePathOf(const QString& realPath) const
{
    // The path must lie at or below the remote root, since its prefix is cut off unchecked.
    return realPath == remoteRoot() ? u"/"_s : realPath.mid(remoteRoot().size());
}

bool SampleDisks::contains(const QString& realPath) const
{
    // The canonical path of something missing is empty and fails the comparison, as does the root
    // directory itself. Without a valid directory m_root is empty, and the bare slash would match
    // every absolute path on Unix.
    return isValid() && QFileInfo(realPath).canonicalFilePath().startsWith(m_root + u'/');
}

bool SampleDisks::isPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

QString SampleDisks::remoteRoot() const
{
    return m_root + u"/remote"_s;
}

OLFileTransferFileTableEntryViewModel entryOfFile(const QFileInfo& file)
{
    using Type = OLFileTransferEntryType;
    // A link to a folder is listed as a folder under the link's own name, but with the path of its
    // target. A link to a file keeps its own path.
    const bool isFolderLink = file.isSymLink() && file.isDir();
    const Type fileType = file.isSymLink() ? Type::SymbolicLink : Type::RegularFile;
    return {.type = file.isDir() ? Type::Folder : fileType,
            .name = file.fileName(),
            .absolutePath = isFolderLink ? file.symLinkTarget() : file.absoluteFilePath(),
            .relativePath = file.fileName(),
            .size = quint64(file.size()),
            .modificationDate = file.lastModified(),
            .localFile = true,
            .isResolvedLink = isFolderLink};
}

} // namespace ol::sample
