// The menus of the file-transfer window, and the desktop's services that they offer for local files.

#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/windows/OLWindow.h"
#include "session_windows/file_transfer/FilePaneController.h"
#include "session_windows/file_transfer/FilePreviewWindowController.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferWindowController.h"

#include <QFileInfo>

namespace ol {

using namespace L10nGlobal;

namespace {

using Self = OLFileTransferWindowController;

constexpr int WindowMenuShareTag = 15;
constexpr int FileTableShareTag = 1;
constexpr int FileTableQuickLookTag = 2;

/// None for a list that is not valid.
QList<QUrl> existingUrlsForEntries(const FileEntries& entries)
{
    QList<QUrl> urls;
    if (!selectionValid(entries))
        return urls;
    for (const FileEntry& entry : entries) {
        if (QFileInfo::exists(entry->absolutePath()))
            urls.append(entry->url());
    }
    return urls;
}

void showFinderWithEntries(const FileEntries& entries)
{
    if (const QList<QUrl> urls = existingUrlsForEntries(entries); !urls.isEmpty())
        Desktop::current().revealFiles(urls);
}

QString quickLookTitleFor(const QString& name)
{
    return u"%1 \"%2\""_s.arg(IDS_FILETRANSFER_MENU_QUICK_LOOK(), name);
}

QString quickLookTitleFor(const FileEntries& entries)
{
    return entries.size() == 1 ? quickLookTitleFor(entries.first()->name())
                               : IDS_FILETRANSFER_MENU_QUICK_LOOK_MULTISELECTION_P1(entries.size());
}

} // namespace

MenuEntries OLFileTransferWindowController::windowMenuEntries()
{
    return {
        {.title = IDS_SEND,
         .shortcut = Qt::CTRL | Qt::Key_U,
         .enabled = [this] { return uploadEnabled(); },
         .action = &Self::onButtonLocalUpload},
        {.title = IDS_FT_RECEIVE,
         .shortcut = Qt::CTRL | Qt::Key_D,
         .enabled = [this] { return downloadEnabled(); },
         .action = &Self::onButtonRemoteDownload},
        menuSeparator(),
        {.title = IDS_FILETRANSFER_MENU_NEW_FOLDER,
         .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_N,
         .enabled = [this] { return activeViewModel().creatingDirectoryEnabled(); },
         .action = [this] { activePane().actions().newFolder(); }},
        {.title = IDS_FILETRANSFER_MENU_MOVE_TO_TRASH,
         .shortcut = Qt::Key_Delete,
         .enabled = [this] { return activePane().isDeleteEnabled(); },
         .action = [this] { activePane().actions().deleteSelection(); }},
        menuSeparator(),
        {.title = [this] { return quickLookTitle(); },
         .shortcut = Qt::Key_F3,
         .enabled = [this] { return quickLookEnabled(); },
         .action = &Self::quickLookMenuAction},
        {.title = IDS_FILETRANSFER_MENU_REVEAL,
         .enabled = [this] { return showInFinderEnabled(); },
         .action = [this] { showFinderWithEntries(m_localPane->selectedEntries()); }},
        {.title = IDS_FILETRANSFER_MENU_SHARE,
         .tag = WindowMenuShareTag,
         .enabled = [this] { return m_canShareSelection(); }},
        menuSeparator(),
        {.title = IDS_FILETRANSFER_MENU_GO_TO, .items = navigationEntries()},
        {.title = IDS_FILETRANSFER_MENU_LOCAL_PANE,
         .shortcut = Qt::CTRL | Qt::Key_Left,
         .enabled = [this] { return remoteViewActive(); },
         .action = &Self::activateLocalView},
        {.title = IDS_FILETRANSFER_MENU_REMOTE_PANE,
         .shortcut = Qt::CTRL | Qt::Key_Right,
         .enabled = [this] { return localViewActive(); },
         .action = &Self::activateRemoteView},
        menuSeparator(),
        {.title = IDS_FT_TOOLTIP_REFRESH, .shortcut = Qt::Key_F5, .action = [this] { activeViewModel().refresh(); }},
        {.title = IDS_FILETRANSFER_MENU_SHOW_HIDDEN,
         .shortcut = Qt::CTRL | Qt::Key_Period,
         .checked = [this] { return activeViewModel().showHiddenEntriesState(); },
         .action = &Self::showHiddenFilesMenuAction},
    };
}

MenuEntries OLFileTransferWindowController::navigationEntries()
{
    return {
        {.title = IDS_BACK,
         .shortcut = Qt::ALT | Qt::Key_Left,
         .enabled = [this] { return activeViewModel().navigatingBackEnabled(); },
         .action = [this] { activeViewModel().navigateBack(); }},
        {.title = IDS_FT_TOOLTIP_UP,
         .shortcut = Qt::ALT | Qt::Key_Up,
         .enabled = [this] { return activeViewModel().navigatingUpwardsEnabled(); },
         .action = [this] { activeViewModel().navigateUpwards(); }},
        {.title = IDS_FILETRANSFER_MENU_OPEN,
         .shortcut = Qt::ALT | Qt::Key_Down,
         .enabled = [this] { return navigateDownEnabled(); },
         .action = [this] { activePane().actions().openSelection(); }},
        {.title = IDS_FT_TOOLTIP_HOME,
         .shortcut = Qt::ALT | Qt::Key_Home,
         .enabled = [this] { return activeViewModel().navigatingHomeEnabled(); },
         .action = [this] { activeViewModel().navigateToHomeDirectory(); }},
        menuSeparator(),
        folderEntry(IDS_FILETRANSFER_MENU_HOME, QStandardPaths::HomeLocation),
        folderEntry(IDS_FILETRANSFER_MENU_DESKTOP, QStandardPaths::DesktopLocation),
        folderEntry(IDS_FILETRANSFER_MENU_DOCUMENTS, QStandardPaths::DocumentsLocation),
        folderEntry(IDS_FILETRANSFER_MENU_DOWNLOADS, QStandardPaths::DownloadLocation),
    };
}

MenuEntry OLFileTransferWindowController::folderEntry(const QString& title, QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    return {.title = title,
            .enabled = [this, path] { return localViewActive() && localViewModel().currentPath() != path; },
            .action = [this, path] { openLocalPath(path); }};
}

/// A listing may arrive while the menu is open, so each action looks for what is left of the clicked entries.
MenuEntries OLFileTransferWindowController::fileTableMenuEntries(const FileEntries& clicked)
{
    const auto remaining = [this, clicked] { return m_localPane->remainingOf(clicked); };
    const auto sharingMenu = sharingMenuForEntries(clicked);
    return {
        {.title = localViewActive() ? quickLookTitleFor(clicked) : IDS_FILETRANSFER_MENU_QUICK_LOOK(),
         .tag = FileTableQuickLookTag,
         .action = [this, remaining] { showQuickLookWindowForUrls(existingUrlsForEntries(remaining())); }},
        {.title = IDS_FILETRANSFER_MENU_REVEAL, .action = [remaining] { showFinderWithEntries(remaining()); }},
        {.title = IDS_FILETRANSFER_MENU_SHARE,
         .tag = FileTableShareTag,
         .hidden = !sharingMenu,
         .submenu = sharingMenu},
        menuSeparator(),
        {.title = IDS_FILETRANSFER_MENU_MOVE_TO_TRASH,
         .enabled = localViewModel().deletingFilesEnabled,
         .action =
             [this, remaining] {
                 if (const FileEntries entries = remaining(); !entries.isEmpty())
                     deleteLocalEntries(entries);
             }},
    };
}

void OLFileTransferWindowController::windowMenuNeedsUpdate(OLMenu& menu)
{
    const auto sharingMenu = localViewActive() ? sharingMenuForEntries(m_localPane->selectedEntries()) : nullptr;
    menu.itemWithTag(WindowMenuShareTag)->setSubmenu(sharingMenu);
    m_canShareSelection.set(sharingMenu != nullptr);
}

void OLFileTransferWindowController::fileTableMenuNeedsUpdate(OLMenu& menu)
{
    const FileEntries clicked = m_localPane->clickedEntries();
    menu.setItems(selectionValid(clicked) ? fileTableMenuEntries(clicked) : MenuEntries());
}

bool OLFileTransferWindowController::navigateDownEnabled() const
{
    const FileEntries& selected = activePane().selectedEntries();
    return selected.size() == 1 && !selected.first()->isLeafEntry();
}

bool OLFileTransferWindowController::showInFinderEnabled() const
{
    const FileEntry entry = m_localPane->selectedEntry();
    return localViewActive() && entry && entry->isTransferableEntry();
}

bool OLFileTransferWindowController::quickLookEnabled() const
{
    return localViewActive() && (m_localPane->isSelectionValid() || !localViewModel().currentPath().isEmpty());
}

QString OLFileTransferWindowController::quickLookTitle() const
{
    if (!quickLookEnabled())
        return IDS_FILETRANSFER_MENU_QUICK_LOOK;
    return m_localPane->isSelectionValid() ? quickLookTitleFor(m_localPane->selectedEntries())
                                           : quickLookTitleFor(localViewModel().currentPath());
}

void OLFileTransferWindowController::quickLookMenuAction()
{
    if (m_localPane->isSelectionValid())
        showQuickLookWindowForUrls(existingUrlsForEntries(m_localPane->selectedEntries()));
    else
        showQuickLookWindowForUrls({QUrl::fromLocalFile(localViewModel().currentPath())});
}

void OLFileTransferWindowController::showHiddenFilesMenuAction()
{
    Observable<bool>& state = activeViewModel().showHiddenEntriesState;
    state.request(!state());
}

/// Null when the desktop has no way to share them.
std::shared_ptr<OLMenu> OLFileTransferWindowController::sharingMenuForEntries(const FileEntries& entries)
{
    const auto& servicesFor = Desktop::current().sharingServicesForItems;
    const QList<QUrl> urls = servicesFor ? existingUrlsForEntries(entries) : QList<QUrl>();
    if (urls.isEmpty())
        return nullptr;

    MenuEntries items;
    for (const SharingService& service : servicesFor(urls)) {
        items.push_back({.title = service.title, .icon = service.icon, .action = [this, entries, service] {
                             const QList<QUrl> left = existingUrlsForEntries(m_localPane->remainingOf(entries));
                             if (!left.isEmpty())
                                 service.perform(left, window());
                         }});
    }
    return items.empty() ? nullptr : makeMenu(this, std::move(items));
}

void OLFileTransferWindowController::showQuickLookWindowForUrls(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
        return;
    if (!m_previewController)
        m_previewController = make<FilePreviewWindowController>();

    m_previewController->setUrls(urls);
    if (m_previewController->isWindowVisible())
        m_previewController->window()->orderFront();
    else
        m_previewController->showWindow();
}

} // namespace ol
