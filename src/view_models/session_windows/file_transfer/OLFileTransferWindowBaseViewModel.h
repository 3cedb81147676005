#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/session_windows/file_transfer/OLFileTransferFileTableEntryViewModel.h"

#include <QStringList>

namespace ol {

/// Any other value shows nothing.
enum class OLFileTransferError {
    DrivesNotTransferable = 0,
    NoLocalDestination = 1,
    InvalidRemoteSelection = 2,
    EmptyLocalSelection = 3,
    FolderNameTooLong = 4,
    NoRecentItems = 5,
};

enum class OLFileTransferActionSource { Command = 0, DragAndDrop = 1 };

/// What the two panes of the file-transfer window have in common.
class OLFileTransferWindowBaseViewModel {
public:
    /// Asks the user, and returns when they have answered.
    using ConfirmDeleteCallback = Callback<bool(qsizetype count)>;
    using ErrorCallback = Callback<void(OLFileTransferError)>;

    virtual ~OLFileTransferWindowBaseViewModel() = default;

    /// The listing so far. It is read once; changes come through the callbacks below.
    virtual FileEntryViewModels files() const = 0;

    virtual void refresh() = 0;
    virtual void navigateUpwards() = 0;
    virtual void navigateToHomeDirectory() = 0;
    virtual void navigateBack() = 0;

    /// Empty at the top level, which lists the drives.
    Observable<QString> currentPath;
    /// What the path box holds: the current path, or what the user has typed over it.
    Observable<QString> pathValue;
    /// What the path box offers.
    Observable<QStringList> pathChoices;
    Observable<bool> showHiddenEntriesState;

    Observable<bool> creatingDirectoryEnabled;
    Observable<bool> navigatingUpwardsEnabled;
    Observable<bool> navigatingBackEnabled;
    Observable<bool> navigatingHomeEnabled;
    Observable<bool> deletingFilesEnabled;
    Observable<bool> receivingFilesEnabled;

    // Set by the user interface.
    Callback<void(const FileEntryViewModels&)> addFilesCallback;
    Callback<void()> removeAllFilesCallback;
};

/// The files of this computer.
class OLFileTransferWindowLocalViewModel : public OLFileTransferWindowBaseViewModel {
public:
    /// `completionHandler` may be empty. It runs when the listing has been handed over.
    virtual void navigateToPath(const QString& path, Callback<void()> completionHandler) = 0;
    virtual void navigateToRecentFiles() = 0;
    virtual void createLocalDirectoryInCurrentPath(const QString& name) = 0;
    virtual void createLocalDirectoryWithAbsolutePath(const QString& path) = 0;
    virtual void deleteLocalFiles(const FileEntryViewModels& files, ConfirmDeleteCallback confirmDeleteCallback) = 0;
    virtual void uploadFiles(const FileEntryViewModels& files, const QString& fromLocalPath,
                             OLFileTransferActionSource actionSource, ErrorCallback errorCallback) = 0;

    // Set by the user interface.
    Callback<void()> noRecentItemsCallback;
    Callback<void(const QString& message)> localErrorCallback;
};

/// The files of the partner's computer. Its paths are in that computer's notation.
class OLFileTransferWindowRemoteViewModel : public OLFileTransferWindowBaseViewModel {
public:
    /// Makes a folder on this computer.
    using CreateCallback = Callback<void(const QString& absolutePath)>;

    virtual void navigateToPath(const QString& path) = 0;
    virtual void createRemoteDirectory(const QString& name, ErrorCallback errorCallback) = 0;
    virtual void deleteRemoteFiles(const FileEntryViewModels& files, ConfirmDeleteCallback confirmDeleteCallback) = 0;
    virtual void downloadFiles(const FileEntryViewModels& files, const QString& toLocalPath,
                               CreateCallback createCallback, OLFileTransferActionSource actionSource,
                               ErrorCallback errorCallback) = 0;

    Observable<bool> sendingEnabled;
    Observable<bool> dragEnabled;
};

} // namespace ol
