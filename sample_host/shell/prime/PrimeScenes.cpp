/*
 * Lists the scenes of Prime's main window and the steps that bring it into each state. Most go
 * through `prime`, which makes a host, prepares it, starts it on the stage and then lets a second
 * step act on the running window. A state that must be there from the first moment belongs in the
 * first step, and whatever needs a window, a menu or a delegate in the second. Scenes that change
 * something outside the host put it back when the stage closes.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/toolbar/OLToolbarItem.h"
#include "sample_host/shell/host/SceneSteps.h"
#include "sample_host/shell/prime/SamplePrime.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "shell/PrimeTexts.h"

#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace ol::sample {
namespace {

using Step = Callback<void(SamplePrime&)>;

// Gives a function to be run later with a stage. Either step may be left empty, and it is called
// even so, which `Callback` has to allow.
auto prime(const Step& prepare, const Step& proceed = {})
{
    return [=](Stage& stage) {
        const auto host = make<SamplePrime>();
        prepare(*host);
        host->start(stage);
        // Lets the start finish before the second step looks for widgets.
        stage.settle();
        proceed(*host);
    };
}

auto page(const OLMainWindowTabIdentifier& identifier)
{
    // The page is chosen before the start, so the window opens on it.
    return prime([identifier](SamplePrime& host) { host.viewModel->selectPage(identifier); });
}

// Usable only after `start`, since it goes through the main window controller.
OLWindow* windowOf(const SamplePrime& host)
{
    return host.userInterface->mainWindowControllerForAppDelegate()->window();
}

auto menu(const QString& title)
{
    return prime({}, [title](SamplePrime& host) {
        const auto* bar = windowOf(host)->findChild<QMenuBar*>();
        for (QAction* action : bar->actions()) {
            // The title has to match the text in the bar exactly. Without a match the scene just
            // shows the window.
            if (action->text() == title)
                openMenu(bar, action);
        }
    });
}

/// The ways to connect to the partner typed into the toolbar.
void showConnectMenu(SamplePrime& host)
{
    // The partner field is found by its accessible name, and the result is used without a test, so
    // the toolbar must have a field of that name.
    const auto fields = windowOf(host)->findChildren<QLineEdit*>();
    (*std::ranges::find(fields, QString(L10nGlobal::IDS_TOPMENU_PARTNER_ID), &QWidget::accessibleName))
        ->insert(u"731 204 668"_s);
    // The menu hangs on the last of the item's buttons.
    windowOf(host)->findChild<OLToolbar*>()->item(u"connectButton"_s)->buttons().constLast()->popUp();
}

/// The panel of "Play a recorded session" opens in a folder of recordings, and lists only those.
void showPlayRecordingPanel(Stage& stage)
{
    // The stage keeps the temporary folder, which would otherwise be deleted at the end of this
    // statement.
    const QDir folder(stage.keep(std::make_shared<QTemporaryDir>())->filePath(u"Recordings"_s));
    // Makes `Recordings` on the way, as `mkpath` creates missing parents too. The files below need
    // that folder.
    folder.mkpath(u"Older"_s);
    const std::pair<QString, qint64> files[] = {{u"Printer repair, 12 May.olrec"_s, 48'200'000},
                                                {u"Server update, 3 June.olrec"_s, 112'500'000},
                                                {u"Workstation 2.olc"_s, 17},
                                                {u"Handover notes.txt"_s, 2'400}};
    for (const auto& [name, size] : files) {
        QFile file(folder.filePath(outsideFileName(name)));
        // Only the length matters here: the first file counts 48'200'000 bytes without anything
        // being written to it.
        if (file.open(QIODevice::WriteOnly))
            file.resize(size);
    }
    // The capture reads the current folder now, so this must stay above the change. The current
    // folder belongs to the whole process and would otherwise carry over into later scenes.
    stage.onClose([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QDir::setCurrent(folder.path());

    // The function that `prime` gives is called at once with the same stage. The menu item is
    // looked for in the second step, when the host has started.
    prime({}, [](SamplePrime&) {
        for (const OLMenuItem* menu : MainMenu::current()->items()) {
            // An entry without a submenu counts as an empty list. The first item with the title is
            // triggered and ends the search.
            for (OLMenuItem* item : menu->submenu() ? menu->submenu()->items() : QList<OLMenuItem*>()) {
                if (item->title() == L10nGlobal::IDS_MAIN_MENU_PLAY_RECORDING)
                    return item->trigger();
            }
        }
    })(stage);
}

void signOut(SamplePrime& host)
{
    // Runs before the start, so the window opens on the partner list with nobody signed in.
    host.pages->login->signOut();
    host.viewModel->selectPage(OLMainWindowTabIdentifierPartnerlist);
}

void customize(SamplePrime& host)
{
    host.viewModel->applicationAppearanceViewModel->useCorvexUIStyle.set(true);
    host.viewModel->instantConnectHidden.set(true);
    // The set replaces the visible tabs as a whole, so a tab that is not named here is hidden.
    host.viewModel->tabsVisibilityViewModel->visibleTabs.set({OLMainWindowTabIdentifierAccount,
                                                              OLMainWindowTabIdentifierRemoteControl,
                                                              OLMainWindowTabIdentifierPartnerlist});
}

void withholdPermission(SamplePrime& host)
{
    // The host's constructor has granted every permission, so this leaves exactly the last one
    // denied. It must happen before the start.
    host.host->systemPermissions->permissions.last().status = OLOSPermissionStatus::Denied;
}

void openDamagedFile(SamplePrime& host)
{
    // The `XXXXXX` is replaced by a unique part, while the extension after it stays and marks the
    // file as a control file. It has no content, and it is deleted when this function ends, right
    // after `openFile` returns.
    QTemporaryFile empty(QDir::temp().filePath(u"XXXXXX."_s + SampleDocuments::controlFileExtension));
    if (empty.open())
        host.userInterface->openFile(empty.fileName());
}

void showTouchBar(Stage& stage)
{
    Observable<bool>& hasTouchBar = Desktop::current().hasTouchBar;
    // The desktop is shared between scenes, so the earlier value is captured before it is
    // overwritten and comes back at the close.
    stage.onClose([&hasTouchBar, before = hasTouchBar.get()] { hasTouchBar.set(before); });
    hasTouchBar.set(true);
    showPrime(stage);
}

// With `prime`, a single argument acts before the start, and a second one after `{}` acts on the
// running window.
const Scenes scenes{
    {u"shell/prime"_s, showPrime},
    {u"shell/prime/account"_s, page(OLMainWindowTabIdentifierAccount)},
    {u"shell/prime/remote_access"_s, page(OLMainWindowTabIdentifierRemoteAccess)},
    {u"shell/prime/meeting"_s, page(OLMainWindowTabIdentifierMeeting)},
    {u"shell/prime/partners"_s, page(OLMainWindowTabIdentifierPartnerlist)},
    {u"shell/prime/chat"_s, page(OLMainWindowTabIdentifierChat)},
    {u"shell/prime/vantor"_s, page(OLMainWindowTabIdentifierVantor)},
    {u"shell/prime/first_steps"_s, page(OLMainWindowTabIdentifierOnboarding)},
    {u"shell/prime/signed_out"_s, prime(signOut)},
    {u"shell/prime/offline"_s,
     prime([](SamplePrime& host) { host.pages->status->connectivity.set(Connectivity::Offline); })},
    {u"shell/prime/customized"_s, prime(customize)},
    {u"shell/prime/permission_missing"_s, prime(withholdPermission)},
    {u"shell/prime/touch_bar"_s, showTouchBar},
    {u"shell/prime/narrow"_s, prime({},
                                    [](SamplePrime& host) {
                                        windowOf(host)->setContentSize({760, 520});
                                    })},
    {u"shell/prime/new_look"_s,
     prime({}, [](SamplePrime& host) { host.viewModel->delegate.lock()->showOldUIRemoved(); })},
    {u"shell/prime/damaged_file"_s, prime({}, openDamagedFile)},
    {u"shell/prime/update"_s, prime({}, [](SamplePrime& host) { host.host->updateViewModel->showUpdateDialog(); })},
    {u"shell/prime/unattended_access"_s,
     prime({}, [](SamplePrime& host) { host.menuViewModel->setupUnattendedAccess(); })},
    {u"shell/prime/status_item"_s, prime([](SamplePrime& host) { host.menuViewModel->showStatusBarItem.set(true); })},
    {u"shell/prime/menu/application"_s, menu(u"Orvalink"_s)},
    {u"shell/prime/menu/connection"_s, menu(u"Connection"_s)},
    {u"shell/prime/menu/tools"_s, menu(u"Tools"_s)},
    {u"shell/prime/menu/sample"_s, menu(u"Sample"_s)},
    {u"shell/prime/menu/help"_s, menu(u"Help"_s)},
    {u"shell/prime/menu/connect"_s, prime({}, showConnectMenu)},
    {u"shell/prime/play_recording"_s, showPlayRecordingPanel},
};

} // namespace
} // namespace ol::sample
