/*
 * Wraps the view models of files in the entries that the tables show, sort and total. An entry
 * works out its name and sort key when it is made, but its file type only when first asked. The
 * free functions convert whole lists in both directions and describe a selection.
 */
#include "session_windows/file_transfer/OLFileTransferFileTableEntry.h"

#include "core_ui/assets/Assets.h"
#include "foundation/ByteCount.h"
#include "foundation/NaturalOrder.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/FileType.h"

#include <algorithm>

namespace ol {

namespace {

using Type = OLFileTransferEntryType;

QString shownName(const OLFileTransferFileTableEntryViewModel& item)
{
    if (item.type == Type::RecentItems)
        return L10nGlobal::IDS_FT_RECENT_ITEMS_ENTRY;
    // A volume "C:" with the additional name "System" is shown as "C:/System".
    if (item.type == Type::Volume && !item.additionalName.isEmpty())
        return item.name + u'/' + item.additionalName;
    return item.name;
}

// The fixed types are static because fileType() keeps a pointer to the result.
const FileType& fileTypeOf(const OLFileTransferFileTableEntryViewModel& item)
{
    static const FileType link{u"Alias"_s, u"file_type/link"_s};
    static const FileType folder{u"Folder"_s, u"file_type/folder"_s};
    static const FileType volume{u"Volume"_s, u"file_type/volume"_s};
    static const FileType root{u"Root"_s, u"file_type/root"_s};
    static const FileType recentItems{{}, u"FileTransfer_Recent_Items"_s};

    switch (item.type) {
    // A package is described by its extension like a file, but icon() gives it a picture of its
    // own.
    case Type::RegularFile:
    case Type::Package:
        return FileType::ofFileName(item.name);
    case Type::SymbolicLink:
        return link;
    case Type::Volume:
        return volume;
    case Type::Root:
        return root;
    case Type::RecentItems:
        return recentItems;
    // Types without a case of their own count as folders.
    default:
        return folder;
    }
}

} // namespace

FileEntry OLFileTransferFileTableEntry::tableEntryWithViewModel(const FileEntryViewModel& viewModel)
{
    // Relies on the order of the enumerators: a type placed before RegularFile or after
    // RecentItems would get no entry.
    if (!viewModel || viewModel->type < Type::RegularFile || viewModel->type > Type::RecentItems)
        return nullptr;
    return std::make_shared<const OLFileTransferFileTableEntry>(viewModel);
}

// Each member is built from the one before it, so they must be declared in this order.
OLFileTransferFileTableEntry::OLFileTransferFileTableEntry(FileEntryViewModel viewModel)
    : m_viewModel(std::move(viewModel))
    , m_name(shownName(*m_viewModel))
    , m_nameKey(naturalSortKey(m_name))
{
}

// Other types have no size, even if the view model holds one. That differs from a size of 0.
std::optional<quint64> OLFileTransferFileTableEntry::size() const
{
    return isRegularFile() || isSymbolicLink() ? m_viewModel->size : std::nullopt;
}

const QString& OLFileTransferFileTableEntry::type() const
{
    return fileType().description;
}

QIcon OLFileTransferFileTableEntry::icon() const
{
    return ol::icon(isPackage() ? u"file_type/package"_s : fileType().iconName);
}

// Uses the keys made in advance, so sorting does not rebuild them for each comparison. Neither
// entry may be null.
int OLFileTransferFileTableEntry::compareNames(const FileEntry& left, const FileEntry& right)
{
    return left->m_nameKey.compare(right->m_nameKey);
}

int OLFileTransferFileTableEntry::compareTypes(const FileEntry& left, const FileEntry& right)
{
    return left->fileType().sortKey.compare(right->fileType().sortKey);
}

// Filled in on the first call, so entries whose type is never asked for cost no lookup.
const FileType& OLFileTransferFileTableEntry::fileType() const
{
    if (!m_fileType)
        m_fileType = &fileTypeOf(*m_viewModel);
    return *m_fileType;
}

// View models that yield no entry are left out, so five with one null among them give four
// entries.
FileEntries entriesForViewModels(const FileEntryViewModels& viewModels)
{
    FileEntries entries;
    entries.reserve(viewModels.size());
    for (const FileEntryViewModel& viewModel : viewModels) {
        if (FileEntry entry = OLFileTransferFileTableEntry::tableEntryWithViewModel(viewModel))
            entries.append(std::move(entry));
    }
    return entries;
}

FileEntryViewModels viewModelsOf(const FileEntries& entries)
{
    FileEntryViewModels viewModels;
    viewModels.reserve(entries.size());
    for (const FileEntry& entry : entries)
        viewModels.append(entry->viewModel());
    return viewModels;
}

// The test for an empty list is needed, as all_of is true for an empty range.
bool selectionValid(const FileEntries& entries)
{
    return !entries.isEmpty() && std::ranges::all_of(entries, &OLFileTransferFileTableEntry::isTransferableEntry);
}

QString selectionStringWithEntries(const FileEntries& entries)
{
    if (entries.isEmpty())
        return L10nGlobal::IDS_FT_NOTHING_SELECTED;
    // "0 bytes" would say that the folders are empty.
    if (std::ranges::none_of(entries, [](const FileEntry& entry) { return entry->size().has_value(); }))
        return L10nGlobal::IDS_FT_SELECTED_WITHOUT_SIZE_P1(entries.size());

    quint64 bytes = 0;
    // In a mixed selection, entries without a size add 0: a file of 300 bytes and a folder count
    // as two objects with 300 bytes.
    for (const FileEntry& entry : entries)
        bytes += entry->size().value_or(0);
    return L10nGlobal::IDS_FT_SELECTED_OBJECTS(entries.size(), stringWithByteCount(bytes));
}

} // namespace ol
