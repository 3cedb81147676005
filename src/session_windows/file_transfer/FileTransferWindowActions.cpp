// What the buttons, double clicks and drags of the file-transfer window do.

#include "session_windows/file_transfer/FilePaneController.h"
#include "session_windows/file_transfer/FileTableView.h"
#include "session_windows/file_transfer/OLFileTransferInputMessageBox.h"
#include "session_windows/file_transfer/OLFileTransferWindow.h"
#include "session_windows/file_transfer/OLFileTransferWindowController.h"

#include <QDir>
#include <QFileInfo>

namespace ol {

namespace {

using Self = OLFileTransferWindowController;

/// Works on the plain text, since a remote path need not follow this computer's rules.
QString appendingPathComponent(const QString& path, const QString& name)
{
    // The separator is added only between two non-empty parts that lack one. "/home" and "a" give
    // "/home/a", "/home/" and "a" give the same, and an empty path gives just "a", with no slash
    // that would turn it into a path from the root.
    const bool needsSeparator = !path.isEmpty() && !name.isEmpty() && !path.endsWith(u'/');
    return needsSeparator ? path + u'/' + name : path + name;
}

} // namespace

// Gives both panes the same set of actions, bound to opposite directions: transferSelection is an
// upload on the local side and a download on the remote side. It has to run before connectTables,
// which uses both panes without a check.
void OLFileTransferWindowController::makePanes()
{
    // The second argument of the local navigateToPath is a callback. It stays empty here because
    // nothing has to be selected afterwards, unlike in processLocalDropOperationWithPaths.
    m_localPane = make<FilePaneController>(
        FilePaneController::Side::Local, m_windowViewModel->localViewModel, m_localAccountViewControllerFactory,
        FilePaneController::Actions{
            .navigateToPath =
                weakCallback(this, [this](const QString& path) { localViewModel().navigateToPath(path, {}); }),
            .openSelection = weakCallback(this, &Self::onLocalTableDoubleClick),
            .newFolder = weakCallback(this, &Self::onButtonLocalNewFolder),
            .deleteEntries = weakCallback(this, &Self::onButtonLocalDelete),
            .transferSelection = weakCallback(this, &Self::onButtonLocalUpload),
            .isTransferEnabled = weakCallback(this, &Self::uploadEnabled),
            .isActive = weakCallback(this, &Self::localViewActive),
            .activate = weakCallback(this, &Self::activateLocalView),
        });
    m_remotePane = make<FilePaneController>(
        FilePaneController::Side::Remote, m_windowViewModel->remoteViewModel, m_remoteAccountViewControllerFactory,
        FilePaneController::Actions{
            .navigateToPath =
                weakCallback(this, [this](const QString& path) { remoteViewModel().navigateToPath(path); }),
            .openSelection = weakCallback(this, &Self::onRemoteTableDoubleClick),
            .newFolder = weakCallback(this, &Self::onButtonRemoteNewFolder),
            .deleteEntries = weakCallback(this, &Self::onButtonRemoteDelete),
            .transferSelection = weakCallback(this, &Self::onButtonRemoteDownload),
            .isTransferEnabled = weakCallback(this, &Self::downloadEnabled),
            .isActive = weakCallback(this, &Self::remoteViewActive),
            .activate = weakCallback(this, &Self::activateRemoteView),
        });
}

// Wires focus, drags between the two tables, and drops from outside. Both panes and m_view must
// exist by now.
void OLFileTransferWindowController::connectTables()
{
    FileTableView* local = m_localPane->filesTableView();
    FileTableView* remote = m_remotePane->filesTableView();

    // Both tables write the same flag, so a side that gains focus takes the active state from the
    // other.
    local->didBecomeFirstResponder = weakCallback(this, [this] { m_localViewActive.set(true); });
    remote->didBecomeFirstResponder = weakCallback(this, [this] { m_localViewActive.set(false); });

    local->entriesToDrag = weakCallback(this, [this] { return m_localPane->selectedEntries(); });
    // While dragging is disabled for the remote side, an empty list is handed out. The local table
    // has no such condition.
    remote->entriesToDrag = weakCallback(
        this, [this] { return remoteViewModel().dragEnabled() ? m_remotePane->selectedEntries() : FileEntries(); });

    // The top level, which lists the drives, takes no drops.
    local->validateDrop = weakCallback(this, [this, remote](const FileTableView* source) {
        // Comparing the source with the opposite table refuses a drag within one table as well as
        // one from a table of another window.
        return source == remote && !localViewModel().currentPath().isEmpty();
    });
    remote->validateDrop = weakCallback(this, [this, local](const FileTableView* source) {
        return source == local && !remoteViewModel().currentPath().isEmpty();
    });

    // A drop on the local table is a download, so the entries are checked against the remote pane,
    // where they came from. The check runs at the moment of the drop, and if nothing remains no
    // transfer starts.
    local->acceptDrop = weakCallback(this, [this](const FileEntries& dragged) {
        if (const FileEntries entries = m_remotePane->remainingOf(dragged); !entries.isEmpty())
            download(entries, OLFileTransferActionSource::DragAndDrop);
    });
    remote->acceptDrop = weakCallback(this, [this](const FileEntries& dragged) {
        if (const FileEntries entries = m_localPane->remainingOf(dragged); !entries.isEmpty())
            upload(entries, OLFileTransferActionSource::DragAndDrop);
    });

    // A drop from outside transfers nothing. It only moves the local pane to the place of the
    // dropped file.
    m_view->localFilesDragDestinationView->finishedCallback =
        weakCallback(this, &Self::processLocalDropOperationWithPaths);
}

// Opens the selected local entry. The order of the checks matters: the recent files come first,
// then everything that has no usable target is dropped, and only then is a path built.
void OLFileTransferWindowController::onLocalTableDoubleClick()
{
    const FileEntry entry = m_localPane->selectedEntry();
    // Handled before the other checks because this entry is opened by a call of its own and needs
    // neither a name nor a path.
    if (entry && entry->isRecentFilesEntry()) {
        localViewModel().navigateToRecentFiles();
        return;
    }
    // With an empty name, appendingPathComponent would return the current path unchanged, and the
    // double click would just open the same folder again.
    if (!entry || !entry->isNavigable() || entry->name().isEmpty())
        return;
    // A resolved link is opened by its absolute path, so without one there is nowhere to go.
    if (entry->isResolvedLink() && entry->absolutePath().isEmpty())
        return;

    // A link target or a volume need not lie below the current path. In "/home/a", the folder "b"
    // leads to "/home/a/b", but a link to "/data" leads to "/data".
    const bool leadsElsewhere = entry->isResolvedLink() || entry->isVolume();
    localViewModel().navigateToPath(
        leadsElsewhere ? entry->absolutePath() : appendingPathComponent(localViewModel().currentPath(), entry->name()),
        {});
}

// Unlike the local side, this has no branch for links: a navigable link is opened by its name
// below the current path, just like a folder.
void OLFileTransferWindowController::onRemoteTableDoubleClick()
{
    const FileEntry entry = m_remotePane->selectedEntry();
    if (!entry || !entry->isNavigable())
        return;

    // This name is a complete path by itself. Appended to "/home" it would become "/home///".
    if (entry->name() == u"//")
        remoteViewModel().navigateToPath(entry->name());
    else if (entry->isVolume())
        remoteViewModel().navigateToPath(entry->absolutePath());
    else
        remoteViewModel().navigateToPath(appendingPathComponent(remoteViewModel().currentPath(), entry->name()));
}

void OLFileTransferWindowController::onButtonLocalNewFolder()
{
    // The sheet fills in the name, and its result decides whether a folder is made at all.
    if (QString name; OLFileTransferInputMessageBoxSheet(openWindow(), L10nGlobal::IDS_FT_TOOLTIP_NEW_FOLDER, name))
        localViewModel().createLocalDirectoryInCurrentPath(name);
}

void OLFileTransferWindowController::onButtonRemoteNewFolder()
{
    // Here handleError goes along, so that a failure can be shown in a message box.
    if (QString name; OLFileTransferInputMessageBoxSheet(openWindow(), L10nGlobal::IDS_FT_TOOLTIP_NEW_FOLDER, name))
        remoteViewModel().createRemoteDirectory(name, weakCallback(this, &Self::handleError));
}

// Asks nothing itself. It hands confirmDeleteItems to the view model as the way to put the
// question to the user, and works on the entries it is given rather than on the current selection.
void OLFileTransferWindowController::onButtonLocalDelete(const FileEntries& entries)
{
    localViewModel().deleteLocalFiles(viewModelsOf(entries), weakCallback(this, &Self::confirmDeleteItems));
}

void OLFileTransferWindowController::onButtonRemoteDelete(const FileEntries& entries)
{
    remoteViewModel().deleteRemoteFiles(viewModelsOf(entries), weakCallback(this, &Self::confirmDeleteItems));
}

void OLFileTransferWindowController::onButtonLocalUpload()
{
    upload(m_localPane->selectedEntries(), OLFileTransferActionSource::Command);
}

void OLFileTransferWindowController::onButtonRemoteDownload()
{
    download(m_remotePane->selectedEntries(), OLFileTransferActionSource::Command);
}

// Needs a valid local selection and a remote side that accepts files.
bool OLFileTransferWindowController::uploadEnabled() const
{
    return m_localPane->isSelectionValid() && remoteViewModel().receivingFilesEnabled();
}

// Asks both sides: the remote one must be able to send and the local one to receive.
bool OLFileTransferWindowController::downloadEnabled() const
{
    return m_remotePane->isSelectionValid() && remoteViewModel().sendingEnabled()
           && localViewModel().receivingFilesEnabled();
}

// Shared by the button and the drop, which differ only in the source they report. The folder
// passed along is the local current path, where the files come from.
void OLFileTransferWindowController::upload(const FileEntries& entries, OLFileTransferActionSource source)
{
    const QString folder = localViewModel().currentPath();
    localViewModel().uploadFiles(viewModelsOf(entries), folder, source, weakCallback(this, &Self::handleError));
}

// Here the local current path is the destination.
void OLFileTransferWindowController::download(const FileEntries& entries, OLFileTransferActionSource source)
{
    const QString folder = localViewModel().currentPath();
    // Lets the remote view model have folders made on this computer through the local view model,
    // for which it gets full paths.
    const auto createFolder = weakCallback(
        this, [this](const QString& path) { localViewModel().createLocalDirectoryWithAbsolutePath(path); });
    remoteViewModel().downloadFiles(viewModelsOf(entries), folder, createFolder, source,
                                    weakCallback(this, &Self::handleError));
}

void OLFileTransferWindowController::processLocalDropOperationWithPaths(const QStringList& paths)
{
    // For an empty list value(0) gives an empty string, which is neither a folder nor an existing
    // file, so nothing happens. cleanPath also turns "/a/./b//c" into "/a/b/c".
    const QFileInfo dropped(QDir::cleanPath(paths.value(0)));
    if (dropped.isDir()) {
        localViewModel().navigateToPath(dropped.filePath(), {});
    } else if (dropped.exists()) {
        // A file opens its folder, so "/a/b.txt" leads to "/a". Selecting is left to the callback,
        // since the rows of the new folder must be listed before one can be found, and the local
        // side becomes active only if the selection succeeds.
        localViewModel().navigateToPath(dropped.path(), weakCallback(this, [this, paths] {
                                            if (m_localPane->selectEntriesForAbsolutePaths(paths))
                                                activateLocalView();
                                        }));
    }
}

} // namespace ol
