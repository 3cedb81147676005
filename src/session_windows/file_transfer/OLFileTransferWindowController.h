/*
 * Holds the state of the two-pane file-transfer window and declares the factory that creates it.
 * The view model calls in through callbacks and the log delegate, while the base class calls the
 * protected hooks as the window is built, gains or loses the keyboard, and closes. Panes and menu
 * actions exist from didConstruct on, but the widgets in m_view and the window menu only once the
 * window is loading. The bodies of the private methods are spread over several source files, two
 * of which are named above their groups.
 */
#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "foundation/ObservableList.h"
#include "session_windows/file_transfer/OLFileTransferFileTableEntry.h"
#include "ui_base/OLWindowControllerFactory.h"
#include "view_models/session_windows/file_transfer/OLFileTransferStartupViewModel.h"
#include "view_models/session_windows/file_transfer/OLFileTransferWindowViewModel.h"

#include <QPointer>

#include <memory>

namespace ol {

class FilePaneController;
class LocalFileServices;
class OLAccountPictureLoaderFactory;
class OLFileTransferFileTableMenuActions;
class OLFileTransferProgressWindowController;
class OLFileTransferWindowMenuActions;
class OLMenu;
class OLMenuItem;
class OLMessageBoxFactory;
class OLViewControllerFactory;

namespace ui {
struct OLFileTransferWindow;
}

/// The two-pane window of a connection, with the transfer queue or the log below. All work on files is the view
/// models'. Open it through `OLFileTransferUIController`.
class OLFileTransferWindowController : public OLWindowController, public OLFileTransferLogMessageDelegate {
public:
    OLFileTransferWindowController(std::shared_ptr<OLFileTransferWindowViewModel> windowViewModel,
                                   std::shared_ptr<OLViewControllerFactory> localAccountViewControllerFactory,
                                   std::shared_ptr<OLViewControllerFactory> remoteAccountViewControllerFactory,
                                   std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);
    // Must be defined where ui::OLFileTransferWindow is complete, because m_view deletes one and
    // this header only forward-declares it.
    ~OLFileTransferWindowController() override;

    void showWindow() override;
    // Can be called before the window has been shown, and appends the text exactly as given.
    void writeMessageToLogWithMessage(const QString& message) override;

    /// Part of the main menu while the window is key. Null until the window has loaded.
    const std::shared_ptr<OLMenu>& windowMenu() const { return m_windowMenu; }

protected:
    // Has to run before loadWindow, which places the views of the panes made here in the layout.
    void didConstruct() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void windowDidBecomeKey() override;
    // Also called on closing and from the destructor, so it must stand being called several times
    // in a row.
    void windowDidResignKey() override;
    void windowWillClose() override;

private:
    using QueueCard = std::shared_ptr<OLFileTransferQueueCardViewModel>;

    // Dereferences without a check, as does remoteViewModel: both parts of the window's view model
    // must exist for as long as this controller uses them.
    OLFileTransferWindowLocalViewModel& localViewModel() const { return *m_windowViewModel->localViewModel; }
    OLFileTransferWindowRemoteViewModel& remoteViewModel() const { return *m_windowViewModel->remoteViewModel; }
    // This and remoteViewActive read the same flag, so exactly one of them is true at a time.
    bool localViewActive() const { return m_localViewActive(); }
    bool remoteViewActive() const { return !m_localViewActive(); }

    void installCallbacks();
    void activateLocalView();
    void activateRemoteView();
    void showProgressWindowForViewModel(std::shared_ptr<OLFileTransferProgressWindowViewModel> viewModel);
    void closeProgressWindow();
    void showQueueCardForViewModel(const QueueCard& card);
    void removeQueueCardWithOperationId(quint64 operationId);
    void clearCompletedJobs();

    // FileTransferWindowActions.cpp
    void makePanes();
    void connectTables();
    void onLocalTableDoubleClick();
    void onRemoteTableDoubleClick();
    void onButtonLocalNewFolder();
    void onButtonRemoteNewFolder();
    void onButtonLocalDelete(const FileEntries& entries);
    void onButtonRemoteDelete(const FileEntries& entries);
    void onButtonLocalUpload();
    void onButtonRemoteDownload();
    bool uploadEnabled() const;
    bool downloadEnabled() const;
    void upload(const FileEntries& entries, OLFileTransferActionSource source);
    void download(const FileEntries& entries, OLFileTransferActionSource source);
    void processLocalDropOperationWithPaths(const QStringList& paths);

    // FileTransferWindowMessages.cpp
    OLWindow* openWindow();
    OLWindow* fileMessageParent();
    void handleError(OLFileTransferError error);
    void showErrorMessageBox(const QString& message);
    bool confirmDeleteItems(qsizetype count);
    // The answer goes back as the return value of the view model's callback, so the call cannot
    // return before there is one. The same holds for the file-error variant below.
    OLFileExistsAnswer showFileAlreadyExistsMessageBoxWithTitle(const QString& title, const QString& message);
    OLFileErrorAnswer showFileErrorMessageBoxWithTitle(const QString& title, const QString& message,
                                                       bool isSkipSupported);
    void showFileInfoWithTitle(const QString& title, const QString& message);

    const std::shared_ptr<OLFileTransferWindowViewModel> m_windowViewModel;
    const std::shared_ptr<OLViewControllerFactory> m_localAccountViewControllerFactory;
    const std::shared_ptr<OLViewControllerFactory> m_remoteAccountViewControllerFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;

    std::shared_ptr<FilePaneController> m_localPane;
    std::shared_ptr<FilePaneController> m_remotePane;
    // True for the local pane, false for the remote one; there is no state for neither.
    Observable<bool> m_localViewActive{true};
    // Cards in order of arrival. Change the queue here and not in the collection view, which only
    // repeats the changes of this list.
    ObservableList<QueueCard> m_queueArray;
    // Null until a progress window is first asked for, and again after closeProgressWindow.
    std::shared_ptr<OLFileTransferProgressWindowController> m_processController;

    std::shared_ptr<LocalFileServices> m_localFileServices;
    std::shared_ptr<OLFileTransferFileTableMenuActions> m_fileTableMenuActions;
    // Declared before m_windowMenu, so it is destroyed after this controller has let go of the
    // menu. The menu's entries point back to this object.
    std::shared_ptr<OLFileTransferWindowMenuActions> m_windowMenuActions;
    std::shared_ptr<OLMenu> m_windowMenu;
    // Doubles as the mark that the menu is in the main menu. It turns null by itself if the item
    // is deleted elsewhere.
    QPointer<OLMenuItem> m_mainMenuItem;
    // Null until loadWindow. As the last member it is destroyed first, while the panes whose views
    // it was built with still exist.
    std::unique_ptr<ui::OLFileTransferWindow> m_view;
};

// Asks for a new view model on each call, so every window gets a session of its own, while the
// message box and picture loader factories are shared.
class OLFileTransferWindowControllerFactory : public OLWindowControllerFactory {
public:
    OLFileTransferWindowControllerFactory(OLFileTransferWindowViewModelFactory viewModelFactory,
                                          std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                          std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory);

    /// Starts the view model's session; null if that fails. The controller keeps itself alive until its window closes.
    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    const OLFileTransferWindowViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
};

} // namespace ol
