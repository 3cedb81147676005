#include "session_windows/file_transfer/OLFileTransferFileTableMenuActions.h"

#include "core_ui/menus/OLMenu.h"
#include "session_windows/file_transfer/FilePaneController.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/LocalFileServices.h"
#include "view_models/session_windows/file_transfer/OLFileTransferWindowBaseViewModel.h"

namespace ol {

using namespace L10nGlobal;

namespace {

using Self = OLFileTransferFileTableMenuActions;

constexpr int ShareTag = 1;
constexpr int QuickLookTag = 2;

} // namespace

OLFileTransferFileTableMenuActions::OLFileTransferFileTableMenuActions(std::shared_ptr<FilePaneController> localPane,
                                                                       std::shared_ptr<LocalFileServices> services)
    : m_localPane(std::move(localPane))
    , m_services(std::move(services))
{
}

std::shared_ptr<OLMenu> OLFileTransferFileTableMenuActions::newMenu()
{
    auto menu = makeMenu(this);
    menu->setNeedsUpdate(std::bind_front(&Self::fileTableMenuNeedsUpdate, this));
    return menu;
}

void OLFileTransferFileTableMenuActions::fileTableMenuNeedsUpdate(OLMenu& menu)
{
    m_clickedEntries = m_localPane->clickedEntries();
    if (!selectionValid(m_clickedEntries)) {
        menu.setItems({});
        return;
    }

    const auto sharingMenu = m_services->sharingMenuForEntries(m_clickedEntries);
    menu.setItems({
        {.title = quickLookFileTableActionTitle(), .tag = QuickLookTag, .action = &Self::quickLookFileTableMenuAction},
        {.title = IDS_FILETRANSFER_MENU_REVEAL, .action = &Self::showInFinderFileTableMenuAction},
        {.title = IDS_FILETRANSFER_MENU_SHARE, .tag = ShareTag, .hidden = !sharingMenu, .submenu = sharingMenu},
        menuSeparator(),
        {.title = IDS_FILETRANSFER_MENU_MOVE_TO_TRASH,
         .enabled = m_localPane->viewModel().deletingFilesEnabled,
         .action = &Self::moveToTrashFileTableMenuAction},
    });
}

/// A listing may arrive while the menu is open, so this is what is left of them.
FileEntries OLFileTransferFileTableMenuActions::clickedLocalEntries() const
{
    return m_localPane->remainingOf(m_clickedEntries);
}

QString OLFileTransferFileTableMenuActions::quickLookFileTableActionTitle() const
{
    return m_localPane->isActive() ? LocalFileServices::quickLookTitleFor(m_clickedEntries)
                                   : IDS_FILETRANSFER_MENU_QUICK_LOOK();
}

void OLFileTransferFileTableMenuActions::quickLookFileTableMenuAction()
{
    m_services->showQuickLookWindowForEntries(clickedLocalEntries());
}

void OLFileTransferFileTableMenuActions::showInFinderFileTableMenuAction()
{
    m_services->showFinderWithEntries(clickedLocalEntries());
}

void OLFileTransferFileTableMenuActions::moveToTrashFileTableMenuAction()
{
    if (const FileEntries entries = clickedLocalEntries(); !entries.isEmpty())
        m_localPane->actions().deleteEntries(entries);
}

} // namespace ol
