/*
 * Opens the file-transfer window and its menus, previews and boxes in states that are worth
 * looking at. Most scenes build an OpenWindow, which shows a real window on a sample view model,
 * and then work it as a user would: select a file, click a button, wait for the result. Others
 * call the view model directly or go through the startup controller with a partner that gives a
 * certain answer. OpenWindow is a short-lived helper; the stage shows the controller, so the
 * window stays when the helper goes. The end of the file lists the scenes and adds a button to the
 * preferences.
 */
#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/session_windows/file_transfer/SampleDisks.h"
#include "sample_host/session_windows/file_transfer/SampleFileTransferWindowViewModel.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/SampleSharingServices.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"
#include "session_windows/file_transfer/FilePreviewWindowController.h"
#include "session_windows/file_transfer/FileTableView.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferAccountViewController.h"
#include "session_windows/file_transfer/OLFileTransferInputMessageBox.h"
#include "session_windows/file_transfer/OLFileTransferUIController.h"
#include "session_windows/file_transfer/OLFileTransferWindowController.h"
#include "session_windows/file_transfer/OLFileTransferWindowNewController.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMenuBar>

namespace ol::sample {
namespace {

using namespace L10nGlobal;

/// An open file-transfer window, and what a scene does in it.
struct OpenWindow {
    explicit OpenWindow(Stage& sceneStage, const FileTransferPartner& partner = {})
        : stage(sceneStage)
        , viewModel(make<SampleFileTransferWindowViewModel>(partner))
    {
        // The factory is given the member view model rather than a new one, so what a scene does
        // to viewModel shows in this window.
        OLFileTransferWindowControllerFactory factory({[this] { return viewModel; }}, messageBoxFactory(),
                                                      std::make_shared<SampleAccountPictureLoaderFactory>());
        controller = std::static_pointer_cast<OLFileTransferWindowController>(factory.newWindowController());
        stage.show(controller);
        // Scenes look for widgets and click them right after construction, so the window is given
        // time to settle first.
        stage.settle();
    }

    template <typename Widget>
    Widget* named(const QString& name) const
    {
        // Kept in a variable because find_if on a temporary list would not return a usable
        // iterator.
        const auto widgets = controller->window()->findChildren<Widget*>();
        // The result is dereferenced unchecked, so the window must contain a widget of this type
        // with that name. Tables go by their accessible name, buttons also by their label. The
        // first match wins.
        return *std::ranges::find_if(widgets, [&](const Widget* widget) {
            return widget->accessibleName() == name || widget->property("text") == name;
        });
    }

    FileTableView* select(const QString& tableName, const QString& fileName) const
    {
        auto* table = named<FileTableView>(tableName);
        ListModelBase* files = table->listModel();
        // By default match() looks for text that starts with the name, ignoring case, and stops at
        // the first hit. "Notes" would therefore find "Notes.txt". A name that is not listed gives
        // row -1, so the file must be in the folder shown.
        files->selectRows({files->match(files->index(0, 0), Qt::DisplayRole, fileName).value(0).row()});
        return table;
    }

    void send(const QString& fileName) const
    {
        // The button acts on the selection, so the file is selected first.
        select(IDS_FT_LOCAL_FILES, fileName);
        named<QAbstractButton>(IDS_SEND)->click();
    }

    void receive(const QString& fileName) const
    {
        select(IDS_FT_REMOTE_FILES, fileName);
        named<QAbstractButton>(IDS_FT_RECEIVE)->click();
    }

    /// Waits until the file that arrives next is listed.
    void waitForFileIn(const OLFileTransferWindowBaseViewModel& pane) const
    {
        // The count is taken when this is called. Call it right after starting the transfer: a
        // file that has already been listed is not noticed, and the wait goes on for another one.
        stage.waitUntil([&, before = pane.files().size()] { return pane.files().size() > before; });
    }

    void letTimePass() const
    {
        // The half second starts here. Waiting through the stage rather than sleeping lets
        // transfers move on meanwhile.
        stage.waitUntil([deadline = QDeadlineTimer(500)] { return deadline.hasExpired(); });
    }

    Stage& stage;
    std::shared_ptr<SampleFileTransferWindowViewModel> viewModel;
    std::shared_ptr<OLFileTransferWindowController> controller;
};

auto start(const FileTransferPartner& partner)
{
    // The partner is copied into the function, which runs later, when the scene is opened. Unlike
    // OpenWindow, this goes through the startup step, where the partner may keep the user waiting
    // or refuse.
    return [partner](Stage& stage) {
        stage
            .make<OLFileTransferUIController>(fileTransferStartupViewModelFactory(partner), messageBoxFactory(),
                                              std::make_shared<SampleAccountPictureLoaderFactory>())
            ->showFileTransfer();
    };
}

void showQueue(Stage& stage)
{
    const OpenWindow files(stage);
    files.receive(outsideFileName(u"setup.log"_s));
    files.send(outsideFileName(u"Handover.pdf"_s));
    files.send(outsideFileName(u"Site survey.mp4"_s));
    // Watches the local pane, because the received setup.log arrives there; the two files sent do
    // not. The scene thus has one finished transfer, and the sends get another half second.
    files.waitForFileIn(*files.viewModel->localViewModel);
    files.letTimePass();
}

void showLog(Stage& stage)
{
    const OpenWindow files(stage, {.supportsQueuing = false});
    // Done before the transfer, so that the log has more than one kind of entry.
    files.viewModel->remoteViewModel->createRemoteDirectory(u"Reports"_s, {});
    files.receive(outsideFileName(u"setup.log"_s));
    files.waitForFileIn(*files.viewModel->localViewModel);
}

void showEmptyFolder(Stage& stage)
{
    const OpenWindow files(stage);
    files.viewModel->localViewModel->navigateToPath({}, {});
    files.viewModel->remoteViewModel->navigateToPath(u"/srv/share/Inbox"_s);
}

// Returns the open menu for showShareMenu() to go on with. As a scene of its own it is called
// through a function type that ignores the result.
QMenu* showWindowMenu(Stage& stage)
{
    Desktop::current().sharingServicesForItems = sampleSharingServices;
    const MenuEntry quit{.title = IDS_EXIT, .action = [] { Application::terminate(); }};
    MainMenu::set(makeMenu(nullptr, {{.title = IDS_ORVALINK_TITLE, .tag = 20, .items = {quit}}}));
    // The main menu is shared by the whole application, so it is taken away again when the scene
    // closes.
    stage.onClose([] { MainMenu::set(nullptr); });

    const OpenWindow files(stage);
    // A file is selected before the menu opens, so that entries which need one have something to
    // act on.
    files.select(IDS_FT_LOCAL_FILES, outsideFileName(u"Handover.pdf"_s));
    auto* bar = static_cast<QMenuBar*>(files.controller->window()->menuBar());
    // Making an entry of the bar active opens its menu. The last one is wanted here.
    bar->setActiveAction(bar->actions().constLast());
    return bar->activeAction()->menu();
}

void showShareMenu(Stage& stage)
{
    QMenu* menu = showWindowMenu(stage);
    // A named list, since the iterator found below must point into something that still exists.
    // The entry has to be there, as the result is not checked.
    const QList<QAction*> items = menu->actions();
    menu->setActiveAction(*std::ranges::find(items, QString(IDS_FILETRANSFER_MENU_SHARE), &QAction::text));
}

void showContextMenu(Stage& stage)
{
    Desktop::current().sharingServicesForItems = sampleSharingServices;
    // The helper is gone after this statement, but the table belongs to the window, which the
    // stage is showing.
    const FileTableView* table = OpenWindow(stage).select(IDS_FT_LOCAL_FILES, outsideFileName(u"Notes.txt"_s));
    const QPoint position = table->visualRect(table->currentIndex()).center();
    // visualRect() counts from the viewport, not from the table's frame, so the viewport both
    // converts the position and receives the event.
    QContextMenuEvent click(QContextMenuEvent::Mouse, position, table->viewport()->mapToGlobal(position));
    QCoreApplication::sendEvent(table->viewport(), &click);
}

void showProgress(Stage& stage)
{
    const OpenWindow files(stage, {.supportsQueuing = false});
    files.send(outsideFileName(u"Site survey.mp4"_s));
    // Half a second into sending the video, the transfer is meant to be still under way.
    files.letTimePass();
}

auto showPreview(const QString& first)
{
    return [first](Stage& stage) {
        // The stage keeps the sample disks, because the preview reads its files from them after
        // this function has returned.
        const QString home = stage.keep(std::make_shared<SampleDisks>())->localHome();
        const auto preview = make<FilePreviewWindowController>();
        // The first file decides which kind of preview is seen; the folder after it gives the
        // window a second item to move to.
        preview->setUrls(
            {QUrl::fromLocalFile(home + u'/' + outsideFileName(first)), QUrl::fromLocalFile(home + u"/Invoices"_s)});
        stage.show(preview);
        stage.waitUntil([deadline = QDeadlineTimer(50)] { return deadline.hasExpired(); });
    };
}

std::shared_ptr<OLWindowController> newShell()
{
    // Lives until this function returns; the window gets just the two account view models from it.
    // Both sides share one picture loader.
    const auto viewModel = make<SampleFileTransferWindowViewModel>();
    const auto pictures = std::make_shared<SampleAccountPictureLoaderFactory>();
    return make<OLFileTransferWindowNewController>(
        std::make_shared<OLFileTransferAccountViewControllerFactory>(viewModel->localAccountViewModel, pictures),
        std::make_shared<OLFileTransferAccountViewControllerFactory>(viewModel->remoteAccountViewModel, pictures));
}

void askForFolderName(Stage&)
{
    // Receives what is typed and is then dropped, as the scene is about the box alone.
    QString name;
    OLFileTransferInputMessageBox(IDS_FTRANS, IDS_FT_TOOLTIP_NEW_FOLDER, name);
}

void askToDelete(Stage& stage)
{
    const OpenWindow files(stage);
    files.select(IDS_FT_LOCAL_FILES, outsideFileName(u"Notes.txt"_s));
    files.named<QAbstractButton>(IDS_DELETE)->click();
}

void askToCancel(Stage& stage)
{
    const OpenWindow files(stage);
    files.send(outsideFileName(u"Site survey.mp4"_s));
    // Cancels straight after sending, with no wait between, so that there is still a transfer to
    // cancel.
    files.named<QAbstractButton>(IDS_FT_QUEUE_CANCEL)->click();
}

void askToReplace(Stage& stage)
{
    const OpenWindow files(stage);
    files.send(outsideFileName(u"Notes.txt"_s));
    // The question comes up during the transfer, not on the click, so the scene has to give it
    // time.
    files.letTimePass();
}

void askToSkip(Stage& stage)
{
    // Calls the window's error callback directly, so no transfer has to fail. The first argument
    // is the answer to use if no callback is set.
    OpenWindow(stage).viewModel->fileErrorCallback.callOr(OLFileErrorAnswer::Cancel, u"Could not copy"_s,
                                                          u"\"Hours.csv\" was not copied. It is in use."_s, true);
}

Scene scene(const QString& name, std::function<void(Stage&)> open)
{
    // An empty name gives the plain window's own path; "/queue" gives
    // "session_windows/file_transfer/queue".
    return {u"session_windows/file_transfer"_s + name, std::move(open)};
}

const Scenes scenes{
    scene({}, start({})),
    scene(u"/queue"_s, showQueue),
    scene(u"/log"_s, showLog),
    scene(u"/empty_folder"_s, showEmptyFolder),
    scene(u"/window_menu"_s, showWindowMenu),
    scene(u"/window_menu/share"_s, showShareMenu),
    scene(u"/context_menu"_s, showContextMenu),
    scene(u"/progress"_s, showProgress),
    scene(u"/preview/picture"_s, showPreview(u"Rack layout.png"_s)),
    scene(u"/preview/text"_s, showPreview(u"Notes.txt"_s)),
    scene(u"/preview/facts"_s, showPreview(u"Handover.pdf"_s)),
    scene(u"/newer_shell"_s, [](Stage& stage) { stage.show(newShell()); }),
    scene(u"/box/input"_s, askForFolderName),
    scene(u"/box/waiting"_s, start({.asksForConfirmation = true})),
    scene(u"/box/denied"_s, start({.answer = OLFileTransferStartupResult::DeniedByAccessControls})),
    scene(u"/box/no_permissions"_s, start({.answer = OLFileTransferStartupResult::RemotePermissionsMissing})),
    scene(u"/box/delete"_s, askToDelete),
    scene(u"/box/cancel"_s, askToCancel),
    scene(u"/box/file_exists"_s, askToReplace),
    scene(u"/box/file_error"_s, askToSkip),
    scene(u"/box/information"_s,
          [](Stage& stage) { OpenWindow(stage).viewModel->remoteViewModel->navigateToPath(u"/srv/archive"_s); }),
    scene(u"/box/error"_s, [](Stage& stage) { OpenWindow(stage).viewModel->localViewModel->noRecentItemsCallback(); }),
};

const PreferencesButtons buttons{
    {OLPreferencePaneType::General, u"File-transfer headers"_s, u"The newer window, with both accounts"_s,
     [](OLWindow*) {
         const auto shell = newShell();
         // No stage holds this window, and the local pointer ends with the click. The controller
         // is therefore handed a pointer to itself to stay alive.
         shell->setInstance(shell);
         shell->showWindow();
     }},
};

} // namespace
} // namespace ol::sample
