/*
 * Supplies the state behind Prime's main window and the actions of its main menu. The window's
 * view model gathers parts from the host and the pages, lists the visible tabs and records the
 * state that the window reports. The two classes share the choice of a status item: closing the
 * window reads it from the menu's view model to decide whether the program ends. Log files go to
 * the host, and the console commands go through one helper.
 */
#include "sample_host/shell/prime/SamplePrimeViewModels.h"

#include "core_ui/windows/Application.h"
#include "partner_list/dialogs/OLPartnerListAssignLocalComputerWindowController.h"
#include "sample_host/main_window_pages/SamplePages.h"
#include "sample_host/main_window_pages/remote_control/SampleUnattendedAccess.h"
#include "sample_host/shell/host/SampleHost.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "view_models/shell/main_windows/OLMainWindowVisibilityViewModel.h"

namespace ol::sample {

namespace {

class WindowStateRecorder final : public OLCreativeStateViewModel {
public:
    // Shares its observable with the `windowState` of the main view model, so what the window
    // reports here can be observed there.
    explicit WindowStateRecorder(std::shared_ptr<Observable<OLMainWindowState>> state)
        : m_state(std::move(state))
    {
    }

    void setMainWindowState(OLMainWindowState state) override { m_state->set(state); }

private:
    const std::shared_ptr<Observable<OLMainWindowState>> m_state;
};

void openConsolePage(OLConsolePage page)
{
    SampleConsoleLauncherViewModel().openConsolePage(page, OLConsoleOrigin::PartnerList);
}

} // namespace

// `host` and `pages` are read only during construction and not stored. The menu's view model is
// kept, because `terminateApp` asks it later.
SamplePrimeViewModel::SamplePrimeViewModel(const SampleHost& host, const SamplePages& pages,
                                           std::shared_ptr<OLUIMainMenuPrimeViewModel> menuViewModel)
    : m_menuViewModel(std::move(menuViewModel))
{
    accountViewModelComposition = pages.accountViewModelComposition();
    loginViewModelComposition = {pages.login, pages.globalAccountState};
    applicationAppearanceViewModel = make<OLApplicationAppearanceViewModel>();
    // `windowState` has its initialiser in the class, so it already exists when this body runs.
    creativeStateViewModel = make<WindowStateRecorder>(windowState);
    mainWindowBannerViewModel = make<OLMainWindowBannerViewModel>();
    tabsVisibilityViewModel = make<OLMainWindowTabsVisibilityViewModel>();
    updateViewModel = host.updateViewModel;
    visibilityViewModel = make<OLMainWindowVisibilityViewModel>();

    tabsVisibilityViewModel->visibleTabs.set({OLMainWindowTabIdentifierAccount, OLMainWindowTabIdentifierRemoteControl,
                                              OLMainWindowTabIdentifierRemoteAccess, OLMainWindowTabIdentifierMeeting,
                                              OLMainWindowTabIdentifierPartnerlist, OLMainWindowTabIdentifierChat,
                                              OLMainWindowTabIdentifierVantor, OLMainWindowTabIdentifierOnboarding});
}

void SamplePrimeViewModel::selectPage(const OLMainWindowTabIdentifier& identifier)
{
    // The window selects the saved page whenever it hears of the list.
    lastSelectedTabIdentifier.set(identifier);
    // The list goes in unchanged, just for the notice that it sends. The identifier must therefore
    // be stored first, and `set` has to notify observers even if the value is the same.
    tabsVisibilityViewModel->visibleTabs.set(tabsVisibilityViewModel->visibleTabs.get());
}

void SamplePrimeViewModel::terminateApp()
{
    // With the status item shown, nothing happens here and the program runs on without its window.
    // `quitApplication` has no such condition and ends it in either case.
    if (!m_menuViewModel->showStatusBarItem.get())
        Application::terminate();
}

SamplePrimeMenuViewModel::SamplePrimeMenuViewModel(std::shared_ptr<SampleHost> host, std::shared_ptr<SamplePages> pages)
    : m_host(std::move(host))
    , m_pages(std::move(pages))
{
}

void SamplePrimeMenuViewModel::quitApplication()
{
    Application::terminate();
}

void SamplePrimeMenuViewModel::setupUnattendedAccess()
{
    const auto dialog =
        OLAssignLocalDeviceWindowControllerFactoryImpl(m_pages->unattendedAccess->assignLocalViewModelFactory)
            .newAssignLocalDeviceWindowControllerWithMessage(
                u"Assign this computer to your account to reach it while you are away."_outside, false);
    // The local pointer ends with this function, so the dialog is given a pointer to itself before
    // it is shown.
    dialog->setInstance(dialog);
    dialog->showWindow();
}

void SamplePrimeMenuViewModel::openLogFiles()
{
    m_host->openLogFiles();
}

void SamplePrimeMenuViewModel::openServiceQueue()
{
    openConsolePage(OLConsolePage::ServiceQueue);
}

void SamplePrimeMenuViewModel::openUserManagement()
{
    openConsolePage(OLConsolePage::ManageUsers);
}

void SamplePrimeMenuViewModel::openBrandforge()
{
    openConsolePage(OLConsolePage::Brandforge);
}

} // namespace ol::sample
