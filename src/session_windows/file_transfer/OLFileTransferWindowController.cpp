/*
 * Runs the window of a file-transfer connection, turning the view model's callbacks into windows,
 * message boxes and queue cards. The constructor stores its arguments; didConstruct then builds
 * panes, services and menu actions and installs the callbacks. Widgets come later, in loadWindow
 * and windowDidLoad, so code that may run earlier must not count on m_view. Queue cards go from
 * the view model into m_queueArray, and the collection view follows that list. The factory at the
 * end starts the session first and makes a controller only if that succeeds.
 */
#include "session_windows/file_transfer/OLFileTransferWindowController.h"

#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLMenuBar.h"
#include "core_ui/windows/OLWindow.h"
#include "session_windows/file_transfer/FilePaneController.h"
#include "session_windows/file_transfer/FileTableView.h"
#include "session_windows/file_transfer/LocalFileServices.h"
#include "session_windows/file_transfer/OLFileTransferAccountViewController.h"
#include "session_windows/file_transfer/OLFileTransferFileTableMenuActions.h"
#include "session_windows/file_transfer/OLFileTransferProgressWindowController.h"
#include "session_windows/file_transfer/OLFileTransferQueueCardCollectionViewItem.h"
#include "session_windows/file_transfer/OLFileTransferWindow.h"
#include "session_windows/file_transfer/OLFileTransferWindowMenuActions.h"

#include <QScrollBar>

namespace ol {

namespace {

using Self = OLFileTransferWindowController;

/// The main-menu item after which a window may put a menu of its own.
constexpr int WindowMenuAnchorTag = 20;

} // namespace

OLFileTransferWindowController::OLFileTransferWindowController(
    std::shared_ptr<OLFileTransferWindowViewModel> windowViewModel,
    std::shared_ptr<OLViewControllerFactory> localAccountViewControllerFactory,
    std::shared_ptr<OLViewControllerFactory> remoteAccountViewControllerFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_windowViewModel(std::move(windowViewModel))
    , m_localAccountViewControllerFactory(std::move(localAccountViewControllerFactory))
    , m_remoteAccountViewControllerFactory(std::move(remoteAccountViewControllerFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

OLFileTransferWindowController::~OLFileTransferWindowController()
{
    // Takes the menu out of the main menu if the window is still key. After windowWillClose the
    // item pointer is normally null already, and the call then does nothing.
    Self::windowDidResignKey();
    // The view is deleted late, and its cards must not outlive us.
    if (isWindowLoaded())
        m_view->queueCollectionView->apply({.isReset = true});
}

void OLFileTransferWindowController::didConstruct()
{
    // The order matters: the services need the local pane, and both menu-action objects need the
    // services, so each step uses what an earlier one made.
    makePanes();
    m_localFileServices = make<LocalFileServices>(m_localPane);
    m_fileTableMenuActions = make<OLFileTransferFileTableMenuActions>(m_localPane, m_localFileServices);
    m_windowMenuActions = make<OLFileTransferWindowMenuActions>(m_localPane, m_remotePane, m_localFileServices);
    installCallbacks();
}

void OLFileTransferWindowController::installCallbacks()
{
    // The controller owns the view model that stores these callbacks. A strong pointer back to the
    // controller in them would close a cycle, and neither would be freed.
    localViewModel().noRecentItemsCallback =
        weakCallback(this, [this] { handleError(OLFileTransferError::NoRecentItems); });
    localViewModel().localErrorCallback = weakCallback(this, &Self::showErrorMessageBox);

    OLFileTransferWindowViewModel& model = *m_windowViewModel;
    model.logMessageViewModel.delegate = weakFrom(this);
    model.showQueueCardCallback = weakCallback(this, &Self::showQueueCardForViewModel);
    model.showProgressWindowCallback = weakCallback(this, &Self::showProgressWindowForViewModel);
    model.closeProgressWindowCallback = weakCallback(this, &Self::closeProgressWindow);
    model.closeWindowCallback = weakCallback(this, [this] { close(); });
    model.bringWindowToFrontCallback = weakCallback(this, [this] {
        if (OLWindow* open = openWindow())
            open->orderFront();
    });
    // This callback and the next must return an answer, so they also pass Cancel, the value for
    // when there is no controller left to ask.
    model.fileAlreadyExistsCallback =
        weakCallback(this, &Self::showFileAlreadyExistsMessageBoxWithTitle, OLFileExistsAnswer::Cancel);
    model.fileErrorCallback = weakCallback(this, &Self::showFileErrorMessageBoxWithTitle, OLFileErrorAnswer::Cancel);
    model.fileInfoCallback = weakCallback(this, &Self::showFileInfoWithTitle);
}

QWidget* OLFileTransferWindowController::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_FTRANS);
    window()->setMenuBar(new OLMenuBar);
    m_view = std::make_unique<ui::OLFileTransferWindow>(m_localPane->view(), m_remotePane->view());
    m_view->logTextView->setReadOnly(true);
    // Without this the document would keep undo steps for text that writeMessageToLogWithMessage
    // inserts, and they would pile up with the log. Read-only mode stops the user's typing, not
    // inserts through a QTextCursor.
    m_view->logTextView->setUndoRedoEnabled(false);
    return m_view->root;
}

void OLFileTransferWindowController::windowDidLoad()
{
    window()->setContentSize({1180, 620});
    connectTables();

    m_windowMenu = m_windowMenuActions->newMenu();
    // Its shortcuts work whether or not there is a main menu to show it in.
    window()->addAction(m_windowMenu->menuAction());
    m_localPane->filesTableView()->setContextMenu(m_fileTableMenuActions->newMenu());

    // Set before the list is observed, so that the factory is in place by the first change the
    // collection view has to apply.
    m_view->queueCollectionView->setQueueCardViewControllerFactory(
        std::make_shared<OLFileTransferQueueCardCollectionViewItemFactoryImpl>(m_messageBoxFactory));
    observeList(this, m_queueArray,
                [this](const ListChange<QueueCard>& change) { m_view->queueCollectionView->apply(change); });
    bindVisible(m_view->queueStatusTextField, [this] { return m_queueArray.isEmpty(); });
    // One finished card is enough: with two running and one finished the button is enabled. With
    // no cards any_of gives false, so it is disabled.
    bindEnabled(m_view->clearButton, [this] {
        return std::ranges::any_of(m_queueArray, [](const QueueCard& card) { return card->operationFinished(); });
    });
    onClick(m_view->clearButton, &Self::clearCompletedJobs);
    observe(this, m_windowViewModel->queuingSupported,
            [this](bool supported) { m_view->tabView->selectItem(supported ? u"queue"_s : u"log"_s); });

    activateLocalView();
}

void OLFileTransferWindowController::showWindow()
{
    OLWindowController::showWindow();
    // Once the host has torn the user interface down, the window does not show.
    if (!isWindowVisible())
        return;
    // Reached only by a window that did become visible. windowWillClose takes the item out again.
    MainMenu::addWindowsItem(window());
    m_windowViewModel->windowDidShow();
}

void OLFileTransferWindowController::windowDidBecomeKey()
{
    // The check of m_mainMenuItem keeps a second key event from inserting the menu twice. Without
    // a main menu nothing is stored, so the next key event tries again.
    if (const auto mainMenu = MainMenu::current(); mainMenu && !m_mainMenuItem) {
        m_mainMenuItem = mainMenu->insertItemAfterTag(WindowMenuAnchorTag,
                                                      {.title = L10nGlobal::IDS_FTRANS, .submenu = m_windowMenu});
    }
}

void OLFileTransferWindowController::windowDidResignKey()
{
    // The member is emptied first, so a repeated call finds null and removes nothing. The QPointer
    // is also null if the item has been deleted in the meantime.
    const QPointer<OLMenuItem> item = std::exchange(m_mainMenuItem, nullptr);
    if (const auto mainMenu = item ? MainMenu::current() : nullptr)
        mainMenu->removeItem(item);
}

void OLFileTransferWindowController::windowWillClose()
{
    // Called directly, so that the menu is gone after closing whether or not the window also
    // reports the loss of the keyboard.
    windowDidResignKey();
    MainMenu::removeWindowsItem(window());
    closeProgressWindow();
    m_localFileServices->closeQuickLookWindow();
    m_windowViewModel->close();
}

void OLFileTransferWindowController::activateLocalView()
{
    window()->makeFirstResponder(m_localPane->filesTableView());
    // The table hears of the focus only while its window has the keyboard.
    m_localViewActive.set(true);
}

void OLFileTransferWindowController::activateRemoteView()
{
    // Focus moves first and the flag follows, as in activateLocalView. Both panes share the one
    // flag, so clearing it is what marks the remote pane as active.
    window()->makeFirstResponder(m_remotePane->filesTableView());
    m_localViewActive.set(false);
}

void OLFileTransferWindowController::showProgressWindowForViewModel(
    std::shared_ptr<OLFileTransferProgressWindowViewModel> viewModel)
{
    // While a progress window exists, a newly passed view model is dropped and the existing window
    // is shown again. closeProgressWindow has to run before another view model can be taken.
    if (!m_processController)
        m_processController = OLFileTransferProgressWindowController::create(std::move(viewModel), m_messageBoxFactory);
    if (m_processController)
        m_processController->showWindow();
}

void OLFileTransferWindowController::closeProgressWindow()
{
    // Emptying the member before close() means that a nested call finds null. The local pointer
    // keeps the controller alive until close() has returned.
    if (const auto controller = std::exchange(m_processController, nullptr))
        controller->close();
}

void OLFileTransferWindowController::showQueueCardForViewModel(const QueueCard& card)
{
    if (!card)
        return;
    // Captures the id and not the card: a card whose own callback held a shared pointer to it
    // would never be freed. It is set before the append, so observers get a card that can already
    // be closed.
    card->closeCallback =
        weakCallback(this, [this, operationId = card->operationId] { removeQueueCardWithOperationId(operationId); });
    m_queueArray.append(card);
}

void OLFileTransferWindowController::removeQueueCardWithOperationId(quint64 operationId)
{
    // The search looks through the shared pointers at their ids: with ids 4, 7 and 9, asking for 7
    // removes index 1. An id that is not in the list is ignored.
    const auto found = std::ranges::find(m_queueArray, operationId, &OLFileTransferQueueCardViewModel::operationId);
    if (found != m_queueArray.end())
        m_queueArray.remove(found - m_queueArray.begin());
}

void OLFileTransferWindowController::clearCompletedJobs()
{
    // Works on a copy of the list. If clearing a card runs its closeCallback, that card leaves
    // m_queueArray in the middle of the loop, which would upset iteration over the list itself.
    QList<QueueCard> finished = m_queueArray();
    finished.removeIf([](const QueueCard& card) { return !card->operationFinished(); });
    for (const QueueCard& card : std::as_const(finished))
        card->clearQueueCard();
    // Takes out the cards that clearing has left in the queue. The copy keeps them alive until
    // this is done.
    for (const QueueCard& card : std::as_const(finished))
        m_queueArray.removeOne(card);
}

void OLFileTransferWindowController::writeMessageToLogWithMessage(const QString& message)
{
    // Called for its effect, not its result: a message may come before the window has loaded, and
    // m_view is null until loadWindow has run.
    window();
    QPlainTextEdit* log = m_view->logTextView;
    // A cursor of its own leaves the user's selection in the log alone. insertText adds no line
    // break, so the message has to bring one.
    QTextCursor end(log->document());
    end.movePosition(QTextCursor::End);
    end.insertText(message);
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

OLFileTransferWindowControllerFactory::OLFileTransferWindowControllerFactory(
    OLFileTransferWindowViewModelFactory viewModelFactory, std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
{
}

std::shared_ptr<OLWindowController> OLFileTransferWindowControllerFactory::newWindowController()
{
    const auto viewModel = m_viewModelFactory.newFileTransferWindowViewModel();
    // The session starts before the controller exists, hence before installCallbacks has run. On
    // failure no window is created.
    if (!viewModel || !viewModel->startSession())
        return nullptr;

    const auto headerFactory = [this](const std::shared_ptr<OLFileTransferAccountViewModel>& account) {
        return std::make_shared<OLFileTransferAccountViewControllerFactory>(account, m_accountPictureLoaderFactory);
    };
    const auto controller =
        make<OLFileTransferWindowController>(viewModel, headerFactory(viewModel->localAccountViewModel),
                                             headerFactory(viewModel->remoteAccountViewModel), m_messageBoxFactory);
    // Hands the controller a shared pointer to itself. Without it the window would last only as
    // long as the caller kept the returned pointer.
    controller->setInstance(controller);
    return controller;
}

} // namespace ol
