/*
 * Builds the window's menu from entries whose enabled states and check marks are functions, so
 * they reflect the panes at the time they are asked. Folder and navigation commands mostly go
 * through activePane, sending and receiving are tied to one pane each, and preview, reveal and
 * share need the local pane to be active. Share differs from the rest: windowMenuNeedsUpdate
 * builds its submenu and records in m_shareEnabled whether there is one. The entries hold a bare
 * pointer to this object, so it must be alive whenever they run.
 */
#include "session_windows/file_transfer/OLFileTransferWindowMenuActions.h"

#include "core_ui/menus/OLMenu.h"
#include "session_windows/file_transfer/FilePaneController.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/LocalFileServices.h"
#include "view_models/session_windows/file_transfer/OLFileTransferWindowBaseViewModel.h"

#include <QFileInfo>

namespace ol {

using namespace L10nGlobal;

namespace {

using Self = OLFileTransferWindowMenuActions;

// Links the share entry to windowMenuNeedsUpdate, which finds it by this number. No other entry
// here sets a tag; a second one with the same value would make the lookup ambiguous.
constexpr int ShareTag = 15;

} // namespace

OLFileTransferWindowMenuActions::OLFileTransferWindowMenuActions(std::shared_ptr<FilePaneController> localPane,
                                                                 std::shared_ptr<FilePaneController> remotePane,
                                                                 std::shared_ptr<LocalFileServices> services)
    : m_localPane(std::move(localPane))
    , m_remotePane(std::move(remotePane))
    , m_services(std::move(services))
{
}

std::shared_ptr<OLMenu> OLFileTransferWindowMenuActions::newMenu()
{
    auto menu = makeMenu(this, windowMenuEntries());
    // Without this hook the share entry would never get a submenu, nor follow the selection.
    menu->setNeedsUpdate(std::bind_front(&Self::windowMenuNeedsUpdate, this));
    return menu;
}

bool OLFileTransferWindowMenuActions::localViewActive() const
{
    return m_localPane->isActive();
}

FilePaneController& OLFileTransferWindowMenuActions::activePane() const
{
    // Whenever the local pane is not active the remote one is used, so callers get a pane in any
    // case. The reference stays valid as long as this object, which shares ownership of both
    // panes.
    return localViewActive() ? *m_localPane : *m_remotePane;
}

OLFileTransferWindowBaseViewModel& OLFileTransferWindowMenuActions::activeViewModel() const
{
    return activePane().viewModel();
}

MenuEntries OLFileTransferWindowMenuActions::windowMenuEntries()
{
    // Send and receive do not depend on the active pane: Ctrl+U takes the local selection and
    // Ctrl+D the remote one. The two entries that switch panes are enabled only from the opposite
    // side. Share has neither an action nor items, as its submenu is attached later.
    return {
        {.title = IDS_SEND,
         .shortcut = Qt::CTRL | Qt::Key_U,
         .enabled = [this] { return m_localPane->actions().isTransferEnabled(); },
         .action = [this] { m_localPane->actions().transferSelection(); }},
        {.title = IDS_FT_RECEIVE,
         .shortcut = Qt::CTRL | Qt::Key_D,
         .enabled = [this] { return m_remotePane->actions().isTransferEnabled(); },
         .action = [this] { m_remotePane->actions().transferSelection(); }},
        menuSeparator(),
        {.title = IDS_FILETRANSFER_MENU_NEW_FOLDER,
         .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_N,
         .enabled = [this] { return activeViewModel().creatingDirectoryEnabled(); },
         .action = [this] { activePane().actions().newFolder(); }},
        {.title = IDS_FILETRANSFER_MENU_MOVE_TO_TRASH,
         .shortcut = Qt::Key_Delete,
         .enabled = [this] { return activePane().isDeleteEnabled(); },
         .action = [this] { activePane().deleteSelection(); }},
        menuSeparator(),
        {.title = [this] { return quickLookTitle(); },
         .shortcut = Qt::Key_F3,
         .enabled = [this] { return quickLookEnabled(); },
         .action = &Self::quickLookMenuAction},
        {.title = IDS_FILETRANSFER_MENU_REVEAL,
         .enabled = [this] { return showInFinderEnabled(); },
         .action = [this] { m_services->showFinderWithEntries(m_localPane->selectedEntries()); }},
        {.title = IDS_FILETRANSFER_MENU_SHARE, .tag = ShareTag, .enabled = [this] { return m_shareEnabled(); }},
        menuSeparator(),
        {.title = IDS_FILETRANSFER_MENU_GO_TO, .items = navigationEntries()},
        {.title = IDS_FILETRANSFER_MENU_LOCAL_PANE,
         .shortcut = Qt::CTRL | Qt::Key_Left,
         .enabled = [this] { return m_remotePane->isActive(); },
         .action = [this] { m_localPane->actions().activate(); }},
        {.title = IDS_FILETRANSFER_MENU_REMOTE_PANE,
         .shortcut = Qt::CTRL | Qt::Key_Right,
         .enabled = [this] { return localViewActive(); },
         .action = [this] { m_remotePane->actions().activate(); }},
        menuSeparator(),
        {.title = IDS_FT_TOOLTIP_REFRESH, .shortcut = Qt::Key_F5, .action = [this] { activeViewModel().refresh(); }},
        {.title = IDS_FILETRANSFER_MENU_SHOW_HIDDEN,
         .shortcut = Qt::CTRL | Qt::Key_Period,
         .checked = [this] { return activeViewModel().showHiddenEntriesState(); },
         .action = &Self::showHiddenFilesMenuAction},
    };
}

MenuEntries OLFileTransferWindowMenuActions::navigationEntries()
{
    // The first four entries follow the active pane, so they also work on the remote side. The
    // folder entries after the separator are paths on this computer and need the local pane.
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

MenuEntry OLFileTransferWindowMenuActions::folderEntry(const QString& title, QStandardPaths::StandardLocation location)
{
    // Looked up once, when the entries are built, and copied into both functions. A location that
    // changes later is picked up only by a newly made menu.
    const QString path = QStandardPaths::writableLocation(location);
    // Disabled when the pane already shows this folder. The paths are compared as plain strings,
    // so two spellings of one folder count as different.
    return {.title = title,
            .enabled = [this, path] { return localViewActive() && m_localPane->viewModel().currentPath() != path; },
            .action = [this, path] { openLocalPath(path); }};
}

void OLFileTransferWindowMenuActions::windowMenuNeedsUpdate(OLMenu& menu)
{
    // Built anew on each update, because it depends on the selection of that moment. With the
    // remote pane active it is null, which replaces the submenu of an earlier selection and
    // disables the entry.
    const auto sharingMenu =
        localViewActive() ? m_services->sharingMenuForEntries(m_localPane->selectedEntries()) : nullptr;
    // The result of the lookup is used unchecked, so this must be given a menu made from
    // windowMenuEntries.
    menu.itemWithTag(ShareTag)->setSubmenu(sharingMenu);
    m_shareEnabled.set(sharingMenu != nullptr);
}

bool OLFileTransferWindowMenuActions::navigateDownEnabled() const
{
    const FileEntries& selected = activePane().selectedEntries();
    // The size is tested first because first() may not be called on an empty list. One selected
    // folder gives true; two folders or a single leaf entry give false.
    return selected.size() == 1 && !selected.first()->isLeafEntry();
}

bool OLFileTransferWindowMenuActions::showInFinderEnabled() const
{
    const FileEntry entry = m_localPane->selectedEntry();
    // The entry can be null, so that test has to come before the call on it.
    return localViewActive() && entry && entry->isTransferableEntry();
}

bool OLFileTransferWindowMenuActions::quickLookEnabled() const
{
    // With nothing selected the current folder itself can be previewed, so a known path is enough.
    return localViewActive() && (m_localPane->isSelectionValid() || !m_localPane->viewModel().currentPath().isEmpty());
}

QString OLFileTransferWindowMenuActions::quickLookTitle() const
{
    if (!quickLookEnabled())
        return IDS_FILETRANSFER_MENU_QUICK_LOOK;
    // Chooses between selection and current folder by the same test as quickLookMenuAction. Change
    // both together, or the title will name something other than what opens.
    return m_localPane->isSelectionValid()
               ? LocalFileServices::quickLookTitleFor(m_localPane->selectedEntries())
               : LocalFileServices::quickLookTitleFor(m_localPane->viewModel().currentPath());
}

void OLFileTransferWindowMenuActions::quickLookMenuAction()
{
    // Does not test again whether there is anything to show; it relies on quickLookEnabled having
    // disabled the entry otherwise.
    if (m_localPane->isSelectionValid())
        m_services->showQuickLookWindowForEntries(m_localPane->selectedEntries());
    else
        m_services->showQuickLookWindowForUrls({QUrl::fromLocalFile(m_localPane->viewModel().currentPath())});
}

void OLFileTransferWindowMenuActions::showHiddenFilesMenuAction()
{
    // Affects the active pane alone. The entry's check mark reads the same state, so it shows what
    // became of the request and not just that one was made.
    Observable<bool>& state = activeViewModel().showHiddenEntriesState;
    state.request(!state());
}

void OLFileTransferWindowMenuActions::openLocalPath(const QString& path)
{
    // The path was fixed when the menu was built, and the folder may have gone since. In that case
    // the click does nothing and the pane stays where it is.
    if (QFileInfo::exists(path))
        m_localPane->actions().navigateToPath(path);
}

} // namespace ol
