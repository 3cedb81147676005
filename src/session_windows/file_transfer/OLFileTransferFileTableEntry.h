#pragma once

#include "view_models/session_windows/file_transfer/OLFileTransferFileTableEntryViewModel.h"

#include <QCollatorSortKey>
#include <QIcon>
#include <QUrl>

namespace ol {

struct FileType;
class OLFileTransferFileTableEntry;

using FileEntry = std::shared_ptr<const OLFileTransferFileTableEntry>;
using FileEntries = QList<FileEntry>;

/// One row of a file table: an item of a listing, with what is shown of it and what can be done with it.
class OLFileTransferFileTableEntry {
public:
    /// Null for a type that the tables do not know.
    static FileEntry tableEntryWithViewModel(const FileEntryViewModel& viewModel);

    explicit OLFileTransferFileTableEntry(FileEntryViewModel viewModel);

    const FileEntryViewModel& viewModel() const { return m_viewModel; }
    const QString& name() const { return m_name; }
    const QString& absolutePath() const { return m_viewModel->absolutePath; }
    QUrl url() const { return QUrl::fromLocalFile(absolutePath()); }
    const QDateTime& modificationDate() const { return m_viewModel->modificationDate; }
    /// Only files and links have one.
    std::optional<quint64> size() const;
    const QString& type() const;
    QIcon icon() const;

    bool isRegularFile() const { return is(Type::RegularFile); }
    bool isSymbolicLink() const { return is(Type::SymbolicLink); }
    bool isFolder() const { return is(Type::Folder); }
    bool isPackage() const { return is(Type::Package); }
    bool isVolume() const { return is(Type::Volume); }
    bool isRoot() const { return is(Type::Root); }
    bool isSpecialFolder() const { return is(Type::SpecialFolder); }
    bool isRecentFilesEntry() const { return is(Type::RecentItems); }
    bool isResolvedLink() const { return m_viewModel->isResolvedLink; }
    bool isHiddenEntry() const { return m_name.startsWith(u'.'); }
    bool isVirtualEntry() const { return isRecentFilesEntry(); }
    bool isTransferableEntry() const { return !isRoot() && !isVirtualEntry() && !isSpecialFolder(); }
    bool isLeafEntry() const { return isRegularFile() || isPackage(); }
    /// Whether a pane can show what is inside.
    bool isNavigable() const { return isRoot() || isVolume() || isFolder() || isSpecialFolder(); }

    // Natural order; negative when `left` comes first.
    static int compareNames(const FileEntry& left, const FileEntry& right);
    static int compareTypes(const FileEntry& left, const FileEntry& right);

private:
    using Type = OLFileTransferEntryType;

    bool is(Type type) const { return m_viewModel->type == type; }
    const FileType& fileType() const;

    FileEntryViewModel m_viewModel;
    QString m_name;
    QCollatorSortKey m_nameKey;
    /// Looked up when the row is first drawn or sorted by type.
    mutable const FileType* m_fileType = nullptr;
};

FileEntries entriesForViewModels(const FileEntryViewModels& viewModels);
FileEntryViewModels viewModelsOf(const FileEntries& entries);
/// Whether there are any, and all of them can be transferred.
bool selectionValid(const FileEntries& entries);
/// How many they are, and their size together.
QString selectionStringWithEntries(const FileEntries& entries);

} // namespace ol
