/*
 * Puts the sign-in view into a sheet and tells the caller whether it ended with OK. Requests from
 * the mediator, from the host and from the observed login state all meet in logInWithReason, which
 * refuses when there is no loaded window or when the window already carries one of these sheets.
 * Open sheets stay listed until they end; the list serves both to keep a second sheet off a window
 * and to let teardown cancel what is left.
 */
#include "sessions/main_interactions/OLLoginUserInteractions.h"

#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controllers/WindowNotifications.h"
#include "core_ui/desktop/Desktop.h"
#include "dialogs/sign_in/OLAccountLoginViewController.h"
#include "foundation/Addresses.h"
#include "foundation/MainQueue.h"
#include "foundation/NotificationCenter.h"
#include "shell_services/OLLoginMediator.h"
#include "view_models/dialogs/sign_in/OLAccountLoginViewModel.h"

#include <algorithm>

namespace ol {
namespace {

class OLLoginUserInteractions final : public Object,
                                      public OLUserInteractions,
                                      public OLLoginMediatorDelegate,
                                      public OLLegacyStandaloneLoginDelegate {
public:
    OLLoginUserInteractions(std::shared_ptr<OLLegacyStandaloneLoginViewModel> legacyViewModel,
                            std::shared_ptr<OLAccountLoginViewModel> accountLoginViewModel,
                            std::shared_ptr<OLAccountLoginViewControllerFactory> accountLoginViewControllerFactory,
                            std::shared_ptr<OLLoginMediator> loginMediator,
                            std::weak_ptr<OLWindowController> mainWindowController)
        : m_legacyViewModel(std::move(legacyViewModel))
        , m_accountLoginViewModel(std::move(accountLoginViewModel))
        , m_accountLoginViewControllerFactory(std::move(accountLoginViewControllerFactory))
        , m_loginMediator(std::move(loginMediator))
        , m_mainWindowController(std::move(mainWindowController))
    {
    }

    void logInWithReason(const std::optional<QString>& reason, OLWindow* targetWindow,
                         Callback<void(bool)> callback) override
    {
        // Without a target the sheet goes to the main window, and window stays null until that one
        // is loaded.
        OLWindow* window = targetWindow ? targetWindow : loadedMainWindow();
        // The view is made only once both checks have passed, so a refused request creates
        // nothing. A null view from the factory counts as a refusal too.
        const auto content =
            window && !hasSheetOn(window)
                ? m_accountLoginViewControllerFactory->newAccountLoginViewControllerWithLoginReason(reason)
                : nullptr;
        // The refusal arrives before this method returns, so a caller must be ready to hear its
        // callback during the call.
        if (!content) {
            callback(false);
            return;
        }

        const auto sheet = make<OLViewContainerWindowController>(content);
        // Listed first, since it can end before olBeginSheet returns.
        m_activeSheets.push_back(sheet);
        // Weak, because the sheet may end after this object is gone. Then only the erasing is
        // skipped; the caller still gets an answer.
        const auto forget = weakCallback(this, [this, sheet] { std::erase(m_activeSheets, sheet); });
        window->makeKeyAndOrderFront();
        // The sheet is taken off the list before the caller is answered, so a caller that asks
        // again from its callback does not find the ended sheet still listed. Any result but OK
        // counts as false.
        window->olBeginSheet(sheet, [forget, callback](DialogResult result) {
            forget();
            callback(result == DialogResult::OK);
        });
    }

    void createAccount() override
    {
        // The registration page opens whether or not a sheet could be shown, since logIn reports
        // nothing back.
        logIn();
        Desktop::current().openURL(Addresses::current().registrationPage());
    }

    void askForLoginWithReason(const std::optional<QString>& reason, OLWindow* window,
                               Callback<void(bool)> resultCallback) override
    {
        logInWithReason(reason, window, std::move(resultCallback));
    }

    void teardownUserInteraction() override
    {
        // First, so that a caller who hears "no" and asks again opens nothing.
        m_mainWindowController.reset();
        // The list is moved out before the loop, because the handler of each ending sheet erases
        // from m_activeSheets, and that would upset an iteration over the member itself.
        for (const auto& sheet : std::exchange(m_activeSheets, {}))
            sheet->window()->olEndSheetWithReturnCode(DialogResult::Cancel);
    }

private:
    void didConstruct() override
    {
        // The legacy view model may be null and is then skipped. The mediator is used unchecked
        // and must exist.
        if (m_legacyViewModel)
            m_legacyViewModel->delegate = weakFrom(this);
        m_loginMediator->delegate = weakFrom(this);

        // Serves a single sign-on that begins while the main window is loaded. If it begins
        // earlier, logIn finds no window and gives up, and mainWindowDidLoad makes the second
        // attempt.
        observe(this, m_accountLoginViewModel->loginWindowState, [this] {
            if (isSingleSignOn())
                logIn();
        });
        if (const auto main = m_mainWindowController.lock()) {
            NotificationCenter::addObserver(this, OLWindowControllerDidLoadWindowNotification,
                                            &OLLoginUserInteractions::mainWindowDidLoad, main.get());
        }
    }

    /// A single sign-on that began earlier had no window to show itself on.
    void mainWindowDidLoad()
    {
        // The state is read at the time of loading, so a single sign-on that has ended by then
        // opens nothing. The call is posted rather than made directly, so the sheet does not begin
        // inside the load notification.
        if (isSingleSignOn())
            dispatchAsync(this, &OLLoginUserInteractions::logIn);
    }

    void logIn() { logInWithReason(std::nullopt, nullptr, {}); }

    bool isSingleSignOn() const
    {
        return m_accountLoginViewModel->loginWindowState() == BuddyWindowState::SingleSignOn;
    }

    OLWindow* loadedMainWindow() const
    {
        // The lock ends with this method, so the returned pointer is good only while something
        // else owns the controller.
        const auto main = m_mainWindowController.lock();
        return main && main->isWindowLoaded() ? main->window() : nullptr;
    }

    bool hasSheetOn(const OLWindow* window) const
    {
        // Only sheets begun here count, and only those on this window: another window can carry
        // its own sheet at the same time.
        return std::ranges::any_of(m_activeSheets,
                                   [window](const auto& sheet) { return sheet->window()->sheetParent() == window; });
    }

    const std::shared_ptr<OLLegacyStandaloneLoginViewModel> m_legacyViewModel;
    const std::shared_ptr<OLAccountLoginViewModel> m_accountLoginViewModel;
    const std::shared_ptr<OLAccountLoginViewControllerFactory> m_accountLoginViewControllerFactory;
    const std::shared_ptr<OLLoginMediator> m_loginMediator;
    std::weak_ptr<OLWindowController> m_mainWindowController;
    std::vector<std::shared_ptr<OLWindowController>> m_activeSheets;
};

} // namespace

std::shared_ptr<OLUserInteractions> OLLoginUserInteractionsFactory::newUserInteractionWithMainWindowController(
    const std::shared_ptr<OLWindowController>& mainWindowController)
{
    return make<OLLoginUserInteractions>(m_legacyViewModelFactory.newLegacyStandaloneLoginViewModel(),
                                         m_accountLoginViewModel, m_accountLoginViewControllerFactory, m_loginMediator,
                                         mainWindowController);
}

} // namespace ol
