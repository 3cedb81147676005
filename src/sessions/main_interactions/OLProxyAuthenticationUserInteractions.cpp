/*
 * Asks for proxy credentials and returns them through the callback that came with the request.
 * Each request gets a dialog controller of its own, shown as a sheet when the main window is
 * visible and as a separate window otherwise; both ways end in respond. The interaction holds its
 * dialogs weakly, just to close them at teardown, and it is the dialog that owns the pending
 * answer.
 */
#include "sessions/main_interactions/OLProxyAuthenticationUserInteractions.h"

#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "foundation/OLPasswordObfuscator.h"
#include "sessions/main_interactions/OLProxyAuthentificationWindow.h"
#include "ui_base/ServeViewModel.h"

namespace ol {
namespace {

using ResponseCallback = OLProxyAuthenticationDelegate::ResponseCallback;

class OLProxyAuthentificationWindowController final : public OLDialogWindowController {
public:
    OLProxyAuthentificationWindowController(const QString& username, const QString& password, QString descriptionText,
                                            ResponseCallback responseCallback)
        : m_username(username)
        , m_descriptionText(std::move(descriptionText))
        , m_responseCallback(std::move(responseCallback))
    {
        m_passwordObfuscator.privatePassword.set(password);
    }

    void showAsSheet(OLWindow* parent)
    {
        // The sheet's end handler delivers the result. It is weak, so it does not keep the
        // controller alive.
        parent->olBeginSheet(sharedFrom(this), weakCallback(this, &OLProxyAuthentificationWindowController::respond));
    }

    void showOnItsOwn()
    {
        // No sheet handler exists in this case, so the answer goes out when the window closes,
        // with the result the dialog has recorded.
        setDidCloseCallback([this] { respond(dialogResult()); });
        // The interaction keeps only weak pointers, so a window of its own needs another owner.
        // That is arranged before it is shown.
        setInstance(sharedFrom(this));
        showWindow();
    }

private:
    QWidget* loadWindow() override
    {
        window()->setTitle(L10nGlobal::IDS_ORVALINK_TITLE);
        window()->setContentWidth(ui::OLProxyAuthentificationWindow::width);
        // Kept in a member because windowDidLoad and respond's bindings need the fields after this
        // method has returned.
        m_view = std::make_unique<ui::OLProxyAuthentificationWindow>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        // respond reads the observables and not the fields, so these bindings must carry back what
        // the user enters.
        bindText(m_view->descriptionText, m_descriptionText);
        bindText(m_view->username, m_username);
        bindChecked(m_view->saveCredentials, m_saveCredentials);

        // The host's password never enters the field, where its length would show. Typing replaces it.
        bindPlaceholder(m_view->password, [this] { return m_passwordObfuscator.publicPassword(); });
        // textEdited fires for the user's edits, not for text set by code. If the host supplied a
        // password and the user just presses OK, that password is returned; typing and then
        // clearing the field leaves an empty one.
        on(m_view->password, &QLineEdit::textEdited,
           [this](const QString& typed) { m_passwordObfuscator.privatePassword.set(typed); });

        setDialogButtons(m_view->okButton, m_view->cancelButton);
        // The cursor starts at what is missing: the user name if that is empty, otherwise the
        // password.
        window()->makeFirstResponder(m_username().isEmpty() ? m_view->username : m_view->password);
    }

    void respond(DialogResult result)
    {
        // take() moves the callback out, so the controller gives its answer once. Cancelling sends
        // the current values as well, so the receiver must look at confirmed before using them.
        m_responseCallback.take()({
            .confirmed = result == DialogResult::OK,
            .username = m_username(),
            .password = m_passwordObfuscator.privatePassword().value_or(QString()),
            .saveCredentials = m_saveCredentials(),
        });
    }

    Observable<QString> m_username;
    OLPasswordObfuscator m_passwordObfuscator;
    Observable<bool> m_saveCredentials;
    const QString m_descriptionText;
    ResponseCallback m_responseCallback;
    std::unique_ptr<ui::OLProxyAuthentificationWindow> m_view;
};

/// The proxy writes its own description, which must not push the buttons off the screen.
QString shortened(const QString& description)
{
    constexpr qsizetype longest = 240;
    // Runs of whitespace, line breaks included, become single spaces before the length is
    // measured. A line of 300 characters is cut to 240 plus the ellipsis, 241 in all; one of
    // exactly 240 stays as it is.
    const QString line = description.simplified();
    return line.size() > longest ? QString(line.left(longest) + u'…') : line;
}

QString describeProxy(const QString& ipAndPort, const QString& description)
{
    QString text = L10nGlobal::IDS_PROXY_AUTH_DESCRIPTION_TEMPLATE(ipAndPort);
    // An empty description leaves just the sentence with the proxy's address.
    if (!description.isEmpty())
        text += u' ' + L10nGlobal::IDS_PROXY_AUTH_DESCRIPTION_MESSAGE(shortened(description));
    return text;
}

class OLProxyAuthenticationUserInteractions final : public Object,
                                                    public OLUserInteractions,
                                                    public OLProxyAuthenticationDelegate {
public:
    OLProxyAuthenticationUserInteractions(std::shared_ptr<OLProxyAuthenticationViewModel> viewModel,
                                          std::weak_ptr<OLWindowController> mainWindowController)
        : m_viewModel(std::move(viewModel))
        , m_mainWindowController(std::move(mainWindowController))
    {
    }

    void showProxyAuthenticationWithUsername(const QString& username, const QString& password, const QString& ipAndPort,
                                             const QString& description, ResponseCallback responseCallback) override
    {
        // Once the main window is gone, or after teardown, the request is answered on the spot
        // with a default response and no dialog is made.
        const auto main = m_mainWindowController.lock();
        if (!main) {
            responseCallback({});
            return;
        }

        const auto dialog = make<OLProxyAuthentificationWindowController>(
            username, password, describeProxy(ipAndPort, description), std::move(responseCallback));
        // Nothing removes an entry when its dialog goes away, so expired ones are swept out at the
        // next request.
        std::erase_if(m_proxyWindowControllers, [](const auto& earlier) { return earlier.expired(); });
        m_proxyWindowControllers.insert(m_proxyWindowControllers.begin(), dialog);
        if (main->isWindowVisible())
            dialog->showAsSheet(main->window());
        else
            dialog->showOnItsOwn();
    }

    void teardownUserInteraction() override
    {
        // First, so that a host which hears "no" and asks again opens nothing.
        m_mainWindowController.reset();
        // The list is emptied before any dialog closes, so code that runs during the closing does
        // not touch the range being walked.
        for (const auto& dialog : std::exchange(m_proxyWindowControllers, {}))
            closeIfOpen(dialog);
    }

private:
    const std::shared_ptr<OLProxyAuthenticationViewModel> m_viewModel;
    std::weak_ptr<OLWindowController> m_mainWindowController;
    /// Newest first, so that closing them in turn does not bring up the sheets that wait.
    std::vector<std::weak_ptr<OLWindowController>> m_proxyWindowControllers;
};

} // namespace

std::shared_ptr<OLUserInteractions>
OLProxyAuthenticationUserInteractionsFactory::newUserInteractionWithMainWindowController(
    const std::shared_ptr<OLWindowController>& mainWindowController)
{
    // The shared pointer becomes a weak one in the interaction, which therefore does not keep the
    // main window's controller alive.
    return serve<OLProxyAuthenticationUserInteractions>(m_viewModelFactory.newProxyAuthenticationViewModel(),
                                                        mainWindowController);
}

} // namespace ol
