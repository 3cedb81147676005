#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ol {

/// An entry of any other type is not shown.
enum class OLFileTransferEntryType {
    RegularFile = 0,
    SymbolicLink = 1,
    Folder = 2,
    Package = 3, ///< A folder that is handled as one file.
    Volume = 4,
    Root = 5,
    SpecialFolder = 6, ///< Opens like a folder, but cannot be transferred or deleted.
    // These two look like folders and can be transferred, but do not open.
    OtherFolder = 7,
    FurtherFolder = 8,
    RecentItems = 9,
};

/// One item of a listing. It does not change once it has been handed over.
struct OLFileTransferFileTableEntryViewModel {
    OLFileTransferEntryType type = OLFileTransferEntryType::RegularFile;
    QString name;
    QString absolutePath;
    QString relativePath;
    std::optional<quint64> size;
    QDateTime modificationDate;
    /// The path is on this computer.
    bool localFile = false;
    /// `absolutePath` is where a link leads.
    bool isResolvedLink = false;
    /// Shown after a volume's name.
    QString additionalName;
};

using FileEntryViewModel = std::shared_ptr<const OLFileTransferFileTableEntryViewModel>;
using FileEntryViewModels = QList<FileEntryViewModel>;

} // namespace ol
