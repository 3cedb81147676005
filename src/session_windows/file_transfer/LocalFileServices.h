#pragma once

#include "foundation/Object.h"
#include "session_windows/file_transfer/OLFileTransferFileTableEntry.h"

#include <memory>

namespace ol {

class FilePaneController;
class FilePreviewWindowController;
class OLMenu;

/// Previews, shares and reveals entries of the local pane. Files that are no longer on the disk are left out,
/// and nothing happens for a list with an entry that cannot be transferred.
class LocalFileServices : public Object {
public:
    explicit LocalFileServices(std::shared_ptr<FilePaneController> localPane);

    static QString quickLookTitleFor(const QString& name);
    static QString quickLookTitleFor(const FileEntries& entries);

    void showQuickLookWindowForEntries(const FileEntries& entries);
    void showQuickLookWindowForUrls(const QList<QUrl>& urls);
    void closeQuickLookWindow();

    /// Null when the desktop has no way to share them.
    std::shared_ptr<OLMenu> sharingMenuForEntries(const FileEntries& entries);
    void showFinderWithEntries(const FileEntries& entries);

private:
    const std::shared_ptr<FilePaneController> m_localPane;
    std::shared_ptr<FilePreviewWindowController> m_previewController;
};

} // namespace ol
