#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "sample_host/shell/prime/SamplePrime.h"
#include "sample_host/support/Scene.h"

#include <QDir>
#include <QMenuBar>
#include <QTemporaryFile>

namespace ol::sample {
namespace {

using Step = Callback<void(SamplePrime&)>;

auto prime(const Step& prepare, const Step& proceed = {})
{
    return [=](Stage& stage) {
        const auto host = make<SamplePrime>();
        prepare(*host);
        host->start(stage);
        stage.settle();
        proceed(*host);
    };
}

auto page(const OLMainWindowTabIdentifier& identifier)
{
    return prime([identifier](SamplePrime& host) { host.viewModel->selectPage(identifier); });
}

OLWindow* windowOf(const SamplePrime& host)
{
    return host.userInterface->mainWindowControllerForAppDelegate()->window();
}

auto menu(const QString& title)
{
    return prime({}, [title](SamplePrime& host) {
        const auto* bar = windowOf(host)->findChild<QMenuBar*>();
        for (QAction* action : bar->actions()) {
            if (action->text() == title)
                static_cast<OLMenu*>(action->menu())->popUp(bar->mapToGlobal(bar->actionGeometry(action).bottomLeft()));
        }
    });
}

void signOut(SamplePrime& host)
{
    host.pages->login->signOut();
    host.viewModel->selectPage(OLMainWindowTabIdentifierPartnerlist);
}

void customize(SamplePrime& host)
{
    host.viewModel->applicationAppearanceViewModel->useCorvexUIStyle.set(true);
    host.viewModel->instantConnectHidden.set(true);
    host.viewModel->tabsVisibilityViewModel->visibleTabs.set({OLMainWindowTabIdentifierAccount,
                                                              OLMainWindowTabIdentifierRemoteControl,
                                                              OLMainWindowTabIdentifierPartnerlist});
}

void withholdPermission(SamplePrime& host)
{
    host.host->systemPermissions->permissions.last().status = OLOSPermissionStatus::Denied;
}

void openDamagedFile(SamplePrime& host)
{
    QTemporaryFile empty(QDir::temp().filePath(u"XXXXXX."_s + SampleDocuments::controlFileExtension));
    if (empty.open())
        host.userInterface->openFile(empty.fileName());
}

void showTouchBar(Stage& stage)
{
    Observable<bool>& hasTouchBar = Desktop::current().hasTouchBar;
    stage.onClose([&hasTouchBar, before = hasTouchBar.get()] { hasTouchBar.set(before); });
    hasTouchBar.set(true);
    showPrime(stage);
}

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
};

} // namespace
} // namespace ol::sample
