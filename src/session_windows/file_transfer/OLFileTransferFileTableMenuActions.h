#pragma once

#include "foundation/Object.h"
#include "session_windows/file_transfer/OLFileTransferFileTableEntry.h"

#include <memory>

namespace ol {

class FilePaneController;
class LocalFileServices;
class OLMenu;

/// The context menu of the local file table. It acts on the clicked entries, whichever pane is active.
class OLFileTransferFileTableMenuActions : public Object {
public:
    OLFileTransferFileTableMenuActions(std::shared_ptr<FilePaneController> localPane,
                                       std::shared_ptr<LocalFileServices> services);

    std::shared_ptr<OLMenu> newMenu();

private:
    void fileTableMenuNeedsUpdate(OLMenu& menu);
    FileEntries clickedLocalEntries() const;
    QString quickLookFileTableActionTitle() const;
    void quickLookFileTableMenuAction();
    void showInFinderFileTableMenuAction();
    void moveToTrashFileTableMenuAction();

    const std::shared_ptr<FilePaneController> m_localPane;
    const std::shared_ptr<LocalFileServices> m_services;
    /// As they were when the menu opened.
    FileEntries m_clickedEntries;
};

} // namespace ol
