/*
 * Builds the "Sample" menu and puts it into the main menu. Its items open sessions and files, show
 * the window of outside events, or change observable values that the main window's view models
 * hold. Many actions keep plain references to those values, so they rely on the menu object, which
 * owns the host and through it the values. Whoever holds the result of `addSampleMenu` keeps all
 * of this valid.
 */
#include "sample_host/shell/prime/SamplePrimeMenu.h"

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "sample_host/shell/prime/SamplePrime.h"

namespace ol::sample {

namespace {

// The action keeps a reference to `value`, so the observable must outlive the entry. It reads the
// value at the click and not when the menu is built, so a change made elsewhere is respected.
MenuEntry toggle(const QString& title, Observable<bool>& value)
{
    return {.title = title, .checked = value, .action = [&value] { value.set(!value.get()); }};
}

class SampleMenu final : public Object {
public:
    explicit SampleMenu(std::shared_ptr<SamplePrime> prime)
        : m_prime(std::move(prime))
    {
    }

private:
    void didConstruct() override
    {
        const auto menu = makeMenu(
            this,
            {
                {.title = u"Outside events…"_s, .shortcut = Qt::Key_F8, .action = [this] { showOutsideEvents(); }},
                {.title = u"Open a file…"_s, .action = [this] { openFile(); }},
                menuSeparator(),
                session(u"Support a computer"_s, &SampleSupportSessions::openSupportSession, u"Jonas Berg"_s),
                session(u"Support a computer and see its screen"_s, &SampleSupportSessions::openScreenSharingSession,
                        u"Jonas Berg"_s),
                session(u"Look through a camera"_s, &SampleSupportSessions::openAugmentedRealitySession,
                        u"Priya Nair"_s),
                session(u"Play a recording"_s, &SampleSupportSessions::playRecording, u"Workstation 2.olrec"_s),
                menuSeparator(),
                {.title = u"Main window"_s, .items = mainWindowItems()},
                toggle(u"Status item"_s, m_prime->menuViewModel->showStatusBarItem),
                toggle(u"Monochrome status item"_s, m_prime->menuViewModel->useMonochromeIcon),
            });
        // Before Window and Help.
        const auto mainMenu = MainMenu::current();
        // Counts from the end, so it needs at least two items in the main menu. With six items the
        // index is 4, and the new menu lands before the last two.
        mainMenu->insertItem(mainMenu->items().size() - 2, {.title = u"Sample"_s, .submenu = menu});
    }

    MenuEntry session(const QString& title, void (SampleSupportSessions::*open)(const QString&), const QString& name)
    {
        // `std::invoke` calls the member function through the shared pointer. The name is copied
        // into the action, because the parameter is gone by the time of the click.
        return {.title = title, .action = [this, open, name] { std::invoke(open, m_prime->supportSessions, name); }};
    }

    MenuEntries mainWindowItems()
    {
        SamplePrimeViewModel& window = *m_prime->viewModel;
        // Makes an action that sends `request` to the delegate of a view model. The delegate is
        // looked up at the click, so the menu can be built before a delegate is set and follows a
        // later change. The view model is held by reference and must outlive the action.
        const auto asking = [](auto& viewModel, auto request) {
            return [&viewModel, request] { std::invoke(request, viewModel.delegate.lock()); };
        };
        OLMainWindowBannerViewModel& banner = *window.mainWindowBannerViewModel;
        return {
            toggle(u"Corvex style"_s, window.applicationAppearanceViewModel->useCorvexUIStyle),
            toggle(u"No partner field in the toolbar"_s, window.instantConnectHidden),
            menuSeparator(),
            page(u"Meeting page"_s, OLMainWindowTabIdentifierMeeting),
            page(u"Vantor page"_s, OLMainWindowTabIdentifierVantor),
            page(u"First-steps page"_s, OLMainWindowTabIdentifierOnboarding),
            menuSeparator(),
            {.title = u"Announce the new look"_s,
             .action = asking(window, &OLMainWindowPrimeDelegate::showOldUIRemoved)},
            {.title = u"Ask for feedback"_s, .action = asking(window, &OLMainWindowPrimeDelegate::showFeedback)},
            {.title = u"Ask for a sign-in"_s, .action = asking(banner, &OLMainWindowBannerDelegate::showLogin)},
            {.title = u"Show the version"_s, .action = asking(banner, &OLMainWindowBannerDelegate::showAboutDialog)},
        };
    }

    MenuEntry page(const QString& title, const OLMainWindowTabIdentifier& identifier) const
    {
        auto& visibleTabs = m_prime->viewModel->tabsVisibilityViewModel->visibleTabs;
        return {.title = title,
                .checked = [&visibleTabs, identifier] { return visibleTabs.get().contains(identifier); },
                .action =
                    [&visibleTabs, identifier] {
                        // Works on a copy and sets it once, so observers see a single change.
                        // `removeOne` returns false if the page isn't listed, and it is then
                        // appended. With Account, Meeting, Chat, the first click on Meeting leaves
                        // Account, Chat, and the second gives Account, Chat, Meeting: a page comes
                        // back at the end, not in its old place.
                        auto tabs = visibleTabs.get();
                        if (!tabs.removeOne(identifier))
                            tabs.append(identifier);
                        visibleTabs.set(tabs);
                    }};
    }

    void showOutsideEvents()
    {
        // The window is created at the first request and kept, so later requests show the same
        // one.
        if (!m_outsideEventsWindow)
            m_outsideEventsWindow = m_prime->outsideEvents->newWindowController();
        m_outsideEventsWindow->showWindow();
    }

    void openFile() const
    {
        const QList<QUrl> chosen = Desktop::current().runOpenPanel(
            {.allowedExtensions = {SampleDocuments::recordingExtension, SampleDocuments::controlFileExtension,
                                   SampleDocuments::sessionReportExtension}});
        // A cancelled panel gives an empty list, and nothing happens. Otherwise the first choice
        // takes the same path as a file event in `SamplePrime::eventFilter`.
        if (!chosen.isEmpty())
            m_prime->userInterface->openFile(chosen.first().toLocalFile());
    }

    // Owning the host keeps alive the observables and view models that the entries refer to.
    const std::shared_ptr<SamplePrime> m_prime;
    std::shared_ptr<OLWindowController> m_outsideEventsWindow;
};

} // namespace

std::shared_ptr<Object> addSampleMenu(std::shared_ptr<SamplePrime> prime)
{
    return make<SampleMenu>(std::move(prime));
}

} // namespace ol::sample
