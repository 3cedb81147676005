/*
 * Runs the window in which a customer gives a name and a description and waits for support. The
 * view model reports through the delegate methods and through observed session values, while the
 * widgets write into two optional observables that are the local truth for name and description.
 * Names go out through takeNameToSend, which records them so that sessionNameDidChange can tell an
 * echo from a change made elsewhere. Failures, whether from a completion or from handleError, end
 * in presentFailure with quitting as the one recovery.
 */
#include "shell/main_windows/OLMainWindowPromptaidController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/windows/Application.h"
#include "shell/main_windows/ModuleWindowController.h"
#include "shell/main_windows/OLMainWindowPromptaid.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

namespace {

enum class RecoveryOption { Exit };

// The three overloads are told apart by the error type alone, which lets presentingFailure serve
// different operations with one template.
QString recoverySuggestion(OLMainWindowPromptaidError error)
{
    return error == OLMainWindowPromptaidError::LoginFailed ? L10nGlobal::IDS_CHO_LIMITED_LOGIN_FAILED
                                                            : L10nGlobal::IDS_PROMPTAID_INVALID_ASK_SUPPORTER;
}

// For Other there is no suggestion, so the message carries only the general error text.
QString recoverySuggestion(OLMainWindowPromptaidCaseError error)
{
    return error == OLMainWindowPromptaidCaseError::Other ? QString() : L10nGlobal::IDS_PROMPTAID_INVALID_ASK_SUPPORTER;
}

QString recoverySuggestion(OLMainWindowPromptaidTryRequestNewSessionIdError)
{
    return L10nGlobal::IDS_PROMPTAID_INVALID_ASK_SUPPORTER;
}

/// The one way on from every error of this window: quitting. The view model quits while there is one; once it has
/// gone, the application does, which is all of quitting that is left. Neither needs the window, so an error that
/// comes after the window has closed can still be left.
class QuittingRecovery final : public ErrorRecoveryDelegate<RecoveryOption> {
public:
    /// The view model may be null.
    explicit QuittingRecovery(std::shared_ptr<OLMainWindowPromptaidViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

    RecoveryOptions recoveryOptions() const override { return {{RecoveryOption::Exit, L10nGlobal::IDS_EXIT}}; }

    void attemptRecovery(RecoveryOption) override
    {
        if (m_viewModel)
            m_viewModel->terminateApp();
        else
            Application::terminate();
    }

private:
    const std::shared_ptr<OLMainWindowPromptaidViewModel> m_viewModel;
};

// The recovery object takes over the pointer and so keeps a view model that is still there alive
// as long as the error needs it. Null is allowed and leads to quitting through the application.
void presentFailure(std::shared_ptr<OLMainWindowPromptaidViewModel> viewModel, const QString& suggestion)
{
    presentError(
        DelegatingRecoverableError({.errorDescription = L10nGlobal::IDS_ERROR, .recoverySuggestion = suggestion},
                                   std::make_shared<QuittingRecovery>(std::move(viewModel))));
}

class OLMainWindowPromptaidController final : public ModuleWindowController, public OLMainWindowPromptaidDelegate {
public:
    // Dereferences viewModel while initialising the base class, so it must not be null; the
    // factory checks this before it constructs a controller.
    OLMainWindowPromptaidController(const std::shared_ptr<OLMainWindowPromptaidViewModel>& viewModel,
                                    std::shared_ptr<OLPreferencesMediator> preferencesMediator)
        : ModuleWindowController(viewModel, viewModel->customizationProperties, std::move(preferencesMediator))
        , m_viewModel(viewModel)
    {
    }

    void canInitializeSession() override
    {
        m_viewModel->initializeSupportSession(presentingFailure<OLMainWindowPromptaidError>());
    }

    // Only a closed or expired case can be retried with a new session id. For Expired the result
    // is whatever tryRequestNewSessionId returns; for Other it is false and no request is made. A
    // request that fails later is reported through the completion, not through this return value.
    bool recoverFromError(OLMainWindowPromptaidCaseError error) override
    {
        if (error != OLMainWindowPromptaidCaseError::Closed && error != OLMainWindowPromptaidCaseError::Expired)
            return false;
        return m_viewModel->tryRequestNewSessionId(
            presentingFailure<OLMainWindowPromptaidTryRequestNewSessionIdError>());
    }

    void handleError(OLMainWindowPromptaidCaseError error) override
    {
        presentFailure(m_viewModel, recoverySuggestion(error));
    }

private:
    void didConstruct() override
    {
        // Set before readyToConnect, so that a delegate call made in answer to it already finds
        // this controller.
        m_viewModel->delegate = weakFrom(this);
        m_viewModel->readyToConnect();
        ModuleWindowController::didConstruct();

        observeChanges(this, m_viewModel->sessionName, &OLMainWindowPromptaidController::sessionNameDidChange);
        observeChanges(this, m_viewModel->sessionDescription,
                       [this](const QString& description) { m_promptaidDescription.set(description); });
    }

    QWidget* loadWindow() override
    {
        // Creating the struct builds the widgets, so m_view has to exist before windowDidLoad
        // binds them.
        m_view = std::make_unique<ui::OLMainWindowPromptaid>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        ModuleWindowController::windowDidLoad();
        bindFrame(m_view->frame, L10nGlobal::IDS_PROMPTAID_TITLE, icon(u"logo/promptaid"_s));

        // A reference to the observable in the view model's customization properties, not a copy
        // of its value. The lambda below captures that observable, which outlives this function,
        // and so reads the current value each time it runs.
        const auto& isServiceQueue = customization().isServiceQueue;
        bindInstructions(m_view->instructions, [&isServiceQueue] {
            return isServiceQueue.get() ? L10nGlobal::IDS_PROMPTAID_QUEUE_INSTRUCTIONS
                                        : L10nGlobal::IDS_PROMPTAID_INSTRUCTIONS;
        });
        // Opposite bindings on one value, so either the waiting card or the form with name and
        // problem is shown. The description has a further condition of its own inside the form.
        bindHidden(m_view->promptaidView, isServiceQueue);
        bindVisible(m_view->promptaidWithNameView, isServiceQueue);
        bindVisible(m_view->description, customization().isPromptaidDescriptionShown);

        // Typing a name goes through setPromptaidName and so is sent at once, while a typed
        // description is only stored and waits for updateInfo. A missing value shows as an empty
        // field.
        bindText(m_view->name, {[this] { return m_promptaidName.get().value_or(QString()); },
                                [this](const QString& name) { setPromptaidName(name); }});
        bindText(m_view->description,
                 {[this] { return m_promptaidDescription.get().value_or(QString()); },
                  [this](const QString& description) { m_promptaidDescription.set(description); }});

        bindVisible(m_view->updateInfoButton, isServiceQueue);
        bindEnabled(m_view->updateInfoButton, [this] { return m_promptaidName.get().has_value(); });
        onClick(m_view->updateInfoButton, &OLMainWindowPromptaidController::updateInfo);
        bindEnabled(m_view->chatButton, m_viewModel->canStartChat);
        onClick(m_view->chatButton, [this] { m_viewModel->startChat(); });

        // Read once while loading, unlike the bindings above: focus and default button are chosen
        // for the form only if it is in use at this moment.
        if (isServiceQueue.get()) {
            window()->setDefaultButton(m_view->updateInfoButton);
            window()->makeFirstResponder(m_view->name);
        }
    }

    void windowWillClose() override { m_viewModel->terminateApp(); }

    const OLHelporaCustomizationProperties& customization() const { return *m_viewModel->customizationProperties; }

    // Used for typed names and for names that arrive from the session. The value is stored first
    // because takeNameToSend reads it back from m_promptaidName.
    void setPromptaidName(const QString& name)
    {
        m_promptaidName.set(name);
        if (const auto sentName = takeNameToSend())
            m_viewModel->updateSessionName(*sentName);
    }

    void updateInfo()
    {
        const auto name = takeNameToSend();
        if (!name)
            return;
        // The description goes along only while its field is shown, so text left in a hidden field
        // is not sent.
        if (customization().isPromptaidDescriptionShown.get())
            m_viewModel->updateSessionName(*name, m_promptaidDescription.get());
        else
            m_viewModel->updateSessionName(*name);
    }

    /// Notes the name as sent, so that it is known when it comes back. None if there is nothing to send.
    std::optional<QString> takeNameToSend()
    {
        if (!customization().isPromptaid.get() || !m_promptaidName.get())
            return std::nullopt;
        // Noted before the caller sends it, so that an echo is recognised even if it arrives
        // during the sending call.
        m_lastSentPromptaidNames.append(*m_promptaidName.get());
        return m_promptaidName.get();
    }

    // Example: "A" and then "An" are typed, so the list holds both. When "A" comes back it is
    // found and removed, and the field keeps "An". A name such as "Bo" that is not in the list was
    // set elsewhere and replaces the local one.
    void sessionNameDidChange(const QString& name)
    {
        // A name of our own that comes back late must not undo what has been typed since.
        if (m_lastSentPromptaidNames.removeAll(name) == 0)
            setPromptaidName(name);
    }

    /// Presents a failure whenever it comes, also once this window and its view model have gone. It holds the view
    /// model weakly, since the view model may be what keeps it.
    template <typename Failure>
    OLMainWindowPromptaidViewModel::Completion<Failure> presentingFailure() const
    {
        // The weak pointer is locked only when a failure arrives, so the recovery is chosen by
        // whether the view model exists then. Success needs no action here.
        return [weakViewModel = std::weak_ptr(m_viewModel)](const tl::expected<void, Failure>& result) {
            if (!result)
                presentFailure(weakViewModel.lock(), recoverySuggestion(result.error()));
        };
    }

    const std::shared_ptr<OLMainWindowPromptaidViewModel> m_viewModel;
    // None means that no name has been set yet, which keeps the update button disabled and sends
    // nothing. An empty string counts as a set name.
    Observable<std::optional<QString>> m_promptaidName;
    Observable<std::optional<QString>> m_promptaidDescription;
    // Names sent and not yet seen again. The same name can be in it twice, once from typing and
    // once from the update button; its first return removes both.
    QStringList m_lastSentPromptaidNames;
    std::unique_ptr<ui::OLMainWindowPromptaid> m_view;
};

} // namespace

OLMainWindowPromptaidControllerFactory::OLMainWindowPromptaidControllerFactory(
    OLMainWindowPromptaidViewModelFactory viewModelFactory, std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_preferencesMediator(std::move(preferencesMediator))
{
}

std::shared_ptr<OLWindowController> OLMainWindowPromptaidControllerFactory::newWindowController()
{
    const auto viewModel = m_viewModelFactory.newMainWindowPromptaidViewModel();
    return viewModel ? make<OLMainWindowPromptaidController>(viewModel, m_preferencesMediator) : nullptr;
}

} // namespace ol
