/*
 * Provides Keeper's main window and the way from its help button to the request sheet.
 * Constructing the controller already loads the window, which offers the host notice and binds the
 * credentials, the update row and the help row. A help request first makes sure that the support
 * session is initialised, waiting for it if need be, and then opens the sheet. Unlike the Helpora
 * and Meetgate windows, this one does not terminate the application when it closes.
 */
#include "shell/main_windows/OLMainWindowKeeperController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "dialogs/request_help/OLRequestHelpWindowController.h"
#include "shell/main_windows/ModuleWindowController.h"
#include "shell/main_windows/OLHostInfoController.h"
#include "shell/main_windows/OLMainWindowKeeper.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "view_models/shell/main_windows/OLMainWindowKeeperViewModel.h"

namespace ol {

namespace {

class OLMainWindowKeeperController final : public ModuleWindowController {
public:
    OLMainWindowKeeperController(const std::shared_ptr<OLMainWindowKeeperViewModel>& viewModel,
                                 std::shared_ptr<OLPreferencesMediator> preferencesMediator)
        : ModuleWindowController(viewModel, viewModel->customizationProperties, std::move(preferencesMediator))
        , m_viewModel(viewModel)
    {
    }

private:
    void didConstruct() override
    {
        ModuleWindowController::didConstruct();
        // Asking for the window loads it, so `windowDidLoad` runs even if nobody opens the main
        // window.
        window();
    }

    QWidget* loadWindow() override
    {
        m_view = std::make_unique<ui::OLMainWindowKeeper>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        ModuleWindowController::windowDidLoad();
        m_viewModel->updateViewModel->setWindow(window()->windowNumber());
        offerHostInfo();

        bindFrame(m_view->frame, L10nGlobal::IDS_KEEPER_TITLE, icon(u"logo/keeper"_s));
        bindInstructions(m_view->instructions, L10nGlobal::IDS_KEEPER_INSTRUCTIONS);
        bindCredentials(m_view->credentials, *m_viewModel->rcViewModel);
        // The rest of the credentials card stays in view when the password row is hidden.
        bindHidden(m_view->credentials.passwordRow, m_viewModel->passwordFieldHidden);

        bindVisible(m_view->updateView, m_viewModel->updateViewModel->updateAvailable);
        onClick(m_view->updateButton, [this] { m_viewModel->updateViewModel->showUpdateDialog(); });

        bindVisible(m_view->requestHelpView, m_viewModel->showsRequestHelpView);
        bindText(m_view->requestHelpText, [this] {
            const QString text = m_viewModel->requestHelpText.get();
            return text.isEmpty() ? L10nGlobal::IDS_KEEPER_REQUEST_HELP_TEXT : text;
        });
        // While a session is being initialised the button is disabled, so a second click cannot
        // start another attempt.
        bindDisabled(m_view->requestHelpButton, m_isInitializingSession);
        onClick(m_view->requestHelpButton, &OLMainWindowKeeperController::requestHelp);
    }

    // Makes the notice on every load, without asking whether it is wanted:
    // `OLHostInfoController::showWindow` decides that itself.
    void offerHostInfo() { showUntilClosed(make<OLHostInfoController>(m_viewModel->hostInfoViewModel)); }

    // Does nothing without a request view model, opens the sheet at once if the session is ready,
    // and otherwise initialises the session and goes on in the completion handler.
    void requestHelp()
    {
        const auto requestHelpViewModel = m_viewModel->requestHelpViewModel.get();
        if (!requestHelpViewModel)
            return;
        if (requestHelpViewModel->sessionInitialized.get()) {
            beginRequestHelpSheet();
            return;
        }

        m_isInitializingSession.set(true);
        // The sheet needs this window, but a failure is told whether or not the window is still there: the person
        // may have closed it while waiting, and would otherwise wait for help that was never asked for.
        const auto didInitialize = weakCallback(this, [this](bool hasSucceeded) {
            // Enables the button again after success and failure alike, so that the user can
            // retry.
            m_isInitializingSession.set(false);
            if (hasSucceeded)
                beginRequestHelpSheet();
        });
        // The handler captures the weak callback and not `this`, so it may run after the
        // controller is gone. The error is presented outside the weak callback for that reason.
        requestHelpViewModel->initializeSupportSessionWithCompletionHandler([didInitialize](const auto& result) {
            didInitialize(result.has_value());
            if (!result)
                presentError({.errorDescription = L10nGlobal::IDS_ERROR,
                              .recoverySuggestion = L10nGlobal::IDS_CHO_LIMITED_LOGIN_FAILED});
        });
    }

    void beginRequestHelpSheet()
    {
        // Looked up again because time may have passed since the click: the view model may be gone
        // by now, or the window closed.
        const auto requestHelpViewModel = m_viewModel->requestHelpViewModel.get();
        if (!requestHelpViewModel || window()->isClosed())
            return;
        auto sheet = make<OLRequestHelpWindowController>(requestHelpViewModel);
        // Start and stop form a pair around the sheet. The closing handler captures this view
        // model by value, so the stop reaches the one that was started even if the property has
        // changed meanwhile.
        requestHelpViewModel->requestHelpDidStart();
        window()->olBeginSheet(std::move(sheet),
                               [requestHelpViewModel](DialogResult) { requestHelpViewModel->requestHelpDidStop(); });
    }

    const std::shared_ptr<OLMainWindowKeeperViewModel> m_viewModel;
    Observable<bool> m_isInitializingSession;
    std::unique_ptr<ui::OLMainWindowKeeper> m_view;
};

} // namespace

OLMainWindowKeeperControllerFactory::OLMainWindowKeeperControllerFactory(
    std::shared_ptr<OLMainWindowKeeperViewModel> viewModel, std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : m_viewModel(std::move(viewModel))
    , m_preferencesMediator(std::move(preferencesMediator))
{
}

std::shared_ptr<OLWindowController> OLMainWindowKeeperControllerFactory::newWindowController()
{
    return make<OLMainWindowKeeperController>(m_viewModel, m_preferencesMediator);
}

} // namespace ol
