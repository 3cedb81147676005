#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/lists/ListModel.h"
#include "session_windows/file_transfer/OLFileTransferFileTableEntry.h"

#include <memory>

namespace ol {

class FileTableView;
class OLFileTransferWindowBaseViewModel;
class OLViewControllerFactory;

namespace ui {
struct FilePaneView;
}

/// One side of the file-transfer window: an account header, a path box with its buttons, and a table of files.
class FilePaneController : public OLViewController {
public:
    enum class Side { Local, Remote };

    /// What the two sides do differently.
    struct Actions {
        Callback<void(const QString& path)> navigateToPath;
        Callback<void()> openSelection;
        Callback<void()> newFolder;
        Callback<void(const FileEntries&)> deleteEntries;
        Callback<void()> transferSelection;
        Callback<bool()> isTransferEnabled;
        /// Whether the menus act on this pane.
        Callback<bool()> isActive;
        Callback<void()> activate;
    };

    FilePaneController(Side side, std::shared_ptr<OLFileTransferWindowBaseViewModel> viewModel,
                       std::shared_ptr<OLViewControllerFactory> accountViewControllerFactory, Actions actions);
    ~FilePaneController() override;

    OLFileTransferWindowBaseViewModel& viewModel() const { return *m_viewModel; }
    const Actions& actions() const { return m_actions; }
    FileTableView* filesTableView();

    // These can be observed.
    const FileEntries& selectedEntries() const { return m_selectedEntries(); }
    /// The first of them, or null.
    FileEntry selectedEntry() const { return selectedEntries().value(0); }
    bool isSelectionValid() const { return m_selectionValid(); }
    bool isDeleteEnabled() const;
    bool isActive() const { return m_actions.isActive(); }

    void deleteSelection();

    /// The selection if the last right click was inside it, else the entry that was clicked.
    FileEntries clickedEntries() const;
    /// What the table shows now for entries that it showed earlier. Those that have gone are left out.
    FileEntries remainingOf(const FileEntries& earlier) const;
    /// Selects the entries with these paths and scrolls to them. False, and nothing changes, if there are none.
    bool selectEntriesForAbsolutePaths(const QStringList& paths);

protected:
    void didConstruct() override;
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void bindPathComboBox();
    void bindTable();
    void filterHiddenFiles(bool showsHidden);

    const Side m_side;
    const std::shared_ptr<OLFileTransferWindowBaseViewModel> m_viewModel;
    const std::shared_ptr<OLViewControllerFactory> m_accountViewControllerFactory;
    const Actions m_actions;
    ListModel<FileEntry> m_files;
    // Kept, since a dozen controls follow a selection that may be very long.
    Observable<FileEntries> m_selectedEntries;
    Observable<bool> m_selectionValid;
    std::unique_ptr<ui::FilePaneView> m_view;
};

} // namespace ol
