#pragma once

#include "view_models/shell/main_menus/OLUIMainMenuPrimeViewModel.h"
#include "view_models/shell/main_windows/OLCreativeStateViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowPrimeViewModel.h"

namespace ol::sample {

class SampleHost;
class SamplePages;

/// Lists every page. Closing the window quits, unless the program can live on in its status item.
class SamplePrimeViewModel : public OLMainWindowPrimeViewModel {
public:
    SamplePrimeViewModel(const SampleHost& host, const SamplePages& pages,
                         std::shared_ptr<OLUIMainMenuPrimeViewModel> menuViewModel);

    /// Brings a page to the front, also before the window has loaded.
    void selectPage(const OLMainWindowTabIdentifier& identifier);

    bool windowShouldClose() override { return true; }
    void windowDidBecomeKey() override {}
    void terminateApp() override;

    /// What the window reported last.
    const std::shared_ptr<Observable<OLMainWindowState>> windowState =
        std::make_shared<Observable<OLMainWindowState>>(OLMainWindowState::Closed);

private:
    const std::shared_ptr<OLUIMainMenuPrimeViewModel> m_menuViewModel;
};

class SamplePrimeMenuViewModel final : public OLUIMainMenuPrimeViewModel {
public:
    SamplePrimeMenuViewModel(std::shared_ptr<SampleHost> host, std::shared_ptr<SamplePages> pages);

    void quitApplication() override;
    /// Opens the dialog that assigns this computer to the account.
    void setupUnattendedAccess() override;
    void openLogFiles() override;
    void openServiceQueue() override;
    void openUserManagement() override;
    void openBrandforge() override;

private:
    const std::shared_ptr<SampleHost> m_host;
    const std::shared_ptr<SamplePages> m_pages;
};

} // namespace ol::sample
