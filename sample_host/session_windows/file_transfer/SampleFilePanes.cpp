/*
 * Implements the local and the remote file list of a transfer window on top of one shared
 * template. Navigation goes through open(), which checks the path and records history, and then
 * show(), which publishes the path, the enabled actions and the entries. The derived panes supply
 * the home path, the listing and the translation to real paths, and check a transfer before they
 * start it. An empty path stands for the level above the root, where volumes are listed, and also
 * for the list of recent files. Changes on disk are limited to folders that SampleDisks contains.
 */
#include "sample_host/session_windows/file_transfer/SampleFilePanes.h"

#include "foundation/MainQueue.h"
#include "sample_host/session_windows/file_transfer/SampleDisks.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

#include <QDir>

namespace ol::sample {

namespace {

using Entry = OLFileTransferFileTableEntryViewModel;
using Type = OLFileTransferEntryType;

constexpr qsizetype LongestName = 255;

FileEntryViewModel shared(Entry entry)
{
    return std::make_shared<const Entry>(std::move(entry));
}

QFileInfoList contentsOf(const QString& folder)
{
    // Hidden files and links are included, and the entries come in whatever order the file system
    // gives.
    return QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
}

bool includesVolume(const FileEntryViewModels& entries)
{
    return std::ranges::find(entries, Type::Volume, &Entry::type) != entries.end();
}

} // namespace

template <typename Interface>
SampleFilePane<Interface>::SampleFilePane(std::shared_ptr<const SampleDisks> disks)
    : m_disks(std::move(disks))
{
    this->navigatingHomeEnabled.set(true);
}

template <typename Interface>
void SampleFilePane<Interface>::didConstruct()
{
    // This calls functions of the derived pane, which a base constructor cannot reach. It uses
    // show() rather than open(), so that the empty initial path does not enter the history.
    show(homePath(), listing(homePath()));
}

template <typename Interface>
void SampleFilePane<Interface>::refresh()
{
    open(this->currentPath());
}

template <typename Interface>
void SampleFilePane<Interface>::navigateUpwards()
{
    const QString path = this->currentPath();
    // The parent of "/" is "/" again, so the step above it is made by hand: "/srv/share", "/srv",
    // "/", then the empty path with the volumes.
    open(path == u"/" ? QString() : QFileInfo(path).path());
}

template <typename Interface>
void SampleFilePane<Interface>::navigateToHomeDirectory()
{
    open(homePath());
}

template <typename Interface>
void SampleFilePane<Interface>::navigateBack()
{
    respond(this, [this] {
        if (m_history.isEmpty())
            return;
        const QString path = m_history.takeLast();
        // Going through open() would put the page being left into the history, and going back
        // twice would return to it.
        show(path, listing(path));
    });
}

template <typename Interface>
void SampleFilePane<Interface>::catchUp()
{
    const QString path = this->currentPath();
    // The list of recent files also has an empty path, and comparing it with the volumes would
    // replace it.
    if (path.isEmpty())
        return;

    const FileEntryViewModels present = listing(path);
    FileEntryViewModels added = present;
    // Each shown entry is struck from the new listing, so what remains is new. With a and b shown
    // and a, b and c on disk, c alone is added. If a shown entry has no match, because it was
    // deleted or its date changed, the whole list is shown afresh. Dates of folders are ignored,
    // since they change whenever something is put inside.
    for (const FileEntryViewModel& shown : std::as_const(m_files)) {
        const auto isSame = [&](const FileEntryViewModel& entry) {
            return entry->name == shown->name
                   && (entry->type == Type::Folder || entry->modificationDate == shown->modificationDate);
        };
        if (added.removeIf(isSame) == 0)
            return show(path, present);
    }
    m_files.append(added);
    this->addFilesCallback(added);
}

template <typename Interface>
void SampleFilePane<Interface>::open(const QString& path, Callback<void()> completion)
{
    respond(this, [this, path = QDir::cleanPath(path), completion] {
        // A remote path that leads outside has an empty real path, which is not a folder, so it is
        // refused here too. The path field then goes back to the current folder, and the
        // completion is not called.
        if (!path.isEmpty() && !(path.startsWith(u'/') && QFileInfo(realPathOf(path)).isDir())) {
            this->pathValue.set(this->currentPath());
            return reportError(u"There is no folder \"%1\". Check the path and try again."_s.arg(path));
        }
        // A refresh opens the current path again and must leave no history entry. Remembering has
        // to come before show(), which overwrites the current path and enables the way back
        // according to the history.
        if (path != this->currentPath())
            remember();
        show(path, listing(path));
        completion();
    });
}

template <typename Interface>
void SampleFilePane<Interface>::show(const QString& path, const FileEntryViewModels& entries)
{
    // The local pane can browse the whole computer, but creating, deleting and receiving are
    // enabled just inside the sample's directory.
    const bool isOwnFolder = !path.isEmpty() && m_disks->contains(realPathOf(path));
    this->currentPath.set(path);
    this->pathValue.set(path);
    if (!path.isEmpty() && !this->pathChoices().contains(path))
        this->pathChoices.set(QStringList{path} + this->pathChoices());
    this->navigatingUpwardsEnabled.set(!path.isEmpty());
    this->navigatingBackEnabled.set(!m_history.isEmpty());
    this->creatingDirectoryEnabled.set(isOwnFolder);
    this->deletingFilesEnabled.set(isOwnFolder);
    this->receivingFilesEnabled.set(isOwnFolder);

    m_files = entries;
    this->removeAllFilesCallback();
    this->addFilesCallback(entries);
}

template <typename Interface>
void SampleFilePane<Interface>::remember()
{
    m_history.append(this->currentPath());
}

template <typename Interface>
void SampleFilePane<Interface>::createFolder(const QString& name)
{
    const QString parent = realPathOf(this->currentPath());
    if (!SampleDisks::isPlainName(name))
        return reportError(u"A folder needs a name of its own, without a slash in it."_outside);
    if (!m_disks->contains(parent) || !QDir(parent).mkdir(name))
        return reportError(u"The folder \"%1\" could not be made. Try another name."_s.arg(name));

    log(u"Made the folder \"%1\""_s.arg(name));
    dispatchAsync(this, [this] { catchUp(); });
}

template <typename Interface>
void SampleFilePane<Interface>::remove(const FileEntryViewModels& entries,
                                       const typename Interface::ConfirmDeleteCallback& confirm)
{
    const QString folder = realPathOf(this->currentPath());
    // The user is asked only after the folder has passed the check, and a refusal leaves
    // everything as it is.
    if (!m_disks->contains(folder) || !confirm(entries.size()))
        return;

    for (const FileEntryViewModel& entry : entries) {
        // The path is built from the name, because the absolute path of a linked folder is that of
        // its target.
        const QFileInfo file(folder + u'/' + entry->name);
        // A link to a folder is removed as a single file, so the contents of its target stay.
        const bool isFolder = file.isDir() && !file.isSymLink();
        // The name is checked first for a reason: the entry for recent items has no name, and its
        // path would be the current folder itself, which would then be removed with all its
        // contents.
        if (SampleDisks::isPlainName(entry->name)
            && (isFolder ? QDir(file.filePath()).removeRecursively() : QFile::remove(file.filePath())))
            log(u"Deleted \"%1\""_s.arg(entry->name));
        else
            reportError(u"\"%1\" could not be deleted."_s.arg(entry->name));
    }
    refresh();
}

// The template's members are defined in this source file, so both versions have to be instantiated
// here for other sources to link against them.
template class SampleFilePane<OLFileTransferWindowLocalViewModel>;
template class SampleFilePane<OLFileTransferWindowRemoteViewModel>;

void SampleLocalPane::navigateToPath(const QString& path, Callback<void()> completionHandler)
{
    open(path, std::move(completionHandler));
}

void SampleLocalPane::navigateToRecentFiles()
{
    respond(this, [this] {
        FileEntryViewModels recent;
        for (const QString& path : std::as_const(receivedPaths)) {
            // Received files may have been deleted or moved since, so those that no longer exist
            // are dropped. If none is left, the pane stays where it is.
            if (const QFileInfo file(path); file.exists())
                recent.append(shared(entryOfFile(file)));
        }
        if (recent.isEmpty())
            return noRecentItemsCallback();
        remember();
        show({}, recent);
    });
}

void SampleLocalPane::createLocalDirectoryInCurrentPath(const QString& name)
{
    createFolder(name);
}

void SampleLocalPane::createLocalDirectoryWithAbsolutePath(const QString& path)
{
    // One level is made at most, since the parent must already exist inside the sample's
    // directory. A path that ends in a slash has an empty file name and is ignored.
    if (const QFileInfo folder(path); m_disks->contains(folder.path()) && SampleDisks::isPlainName(folder.fileName()))
        QDir().mkdir(path);
}

void SampleLocalPane::deleteLocalFiles(const FileEntryViewModels& files, ConfirmDeleteCallback confirmDeleteCallback)
{
    remove(files, confirmDeleteCallback);
}

void SampleLocalPane::uploadFiles(const FileEntryViewModels& files, const QString&, OLFileTransferActionSource,
                                  ErrorCallback errorCallback)
{
    if (files.isEmpty())
        errorCallback(OLFileTransferError::EmptyLocalSelection);
    else if (includesVolume(files))
        errorCallback(OLFileTransferError::DrivesNotTransferable);
    else
        startUpload(files);
}

QString SampleLocalPane::homePath() const
{
    return m_disks->localHome();
}

FileEntryViewModels SampleLocalPane::listing(const QString& path) const
{
    FileEntryViewModels entries;
    // The entry for recent items heads both the home folder and the list of volumes.
    if (path.isEmpty() || path == homePath())
        entries.append(shared({.type = Type::RecentItems, .localFile = true}));
    if (path.isEmpty())
        return entries << shared(
                   {.type = Type::Volume, .name = u"System"_outside, .absolutePath = u"/"_s, .localFile = true});

    for (const QFileInfo& file : contentsOf(path))
        entries.append(shared(entryOfFile(file)));
    return entries;
}

SampleRemotePane::SampleRemotePane(std::shared_ptr<const SampleDisks> disks)
    : SampleFilePane(std::move(disks))
{
    sendingEnabled.set(true);
    dragEnabled.set(true);
}

void SampleRemotePane::navigateToPath(const QString& path)
{
    open(path);
}

void SampleRemotePane::createRemoteDirectory(const QString& name, ErrorCallback errorCallback)
{
    // The limit counts UTF-8 bytes, not characters: 128 times "é" is 256 bytes and already too
    // long.
    if (name.toUtf8().size() > LongestName)
        errorCallback(OLFileTransferError::FolderNameTooLong);
    else
        createFolder(name);
}

void SampleRemotePane::deleteRemoteFiles(const FileEntryViewModels& files, ConfirmDeleteCallback confirmDeleteCallback)
{
    remove(files, confirmDeleteCallback);
}

void SampleRemotePane::downloadFiles(const FileEntryViewModels& files, const QString& toLocalPath,
                                     CreateCallback createCallback, OLFileTransferActionSource,
                                     ErrorCallback errorCallback)
{
    if (files.isEmpty())
        errorCallback(OLFileTransferError::InvalidRemoteSelection);
    else if (includesVolume(files))
        errorCallback(OLFileTransferError::DrivesNotTransferable);
    else if (toLocalPath.isEmpty())
        errorCallback(OLFileTransferError::NoLocalDestination);
    else
        startDownload(files, toLocalPath, std::move(createCallback));
}

QString SampleRemotePane::homePath() const
{
    // SampleDisks creates this folder under its remote root, so the two have to agree.
    return u"/srv/share"_s;
}

QString SampleRemotePane::realPathOf(const QString& path) const
{
    return m_disks->realPathOf(path);
}

FileEntryViewModels SampleRemotePane::listing(const QString& path) const
{
    if (path.isEmpty())
        return {shared({.type = Type::Volume,
                        .name = u"Data"_outside,
                        .absolutePath = u"/"_s,
                        .additionalName = u"Office"_outside})};

    FileEntryViewModels entries;
    for (const QFileInfo& file : contentsOf(realPathOf(path))) {
        Entry entry = entryOfFile(file);
        // The window must see the remote path. A real one, opened later, would be put beneath the
        // remote root a second time. It is taken from the file and not from the entry, whose path
        // may be a link's target outside that root.
        entry.absolutePath = m_disks->remotePathOf(file.absoluteFilePath());
        entry.localFile = false;
        entries.append(shared(std::move(entry)));
    }
    return entries;
}

} // namespace ol::sample
