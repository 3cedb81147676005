/*
 * Runs the sheet in which the user asks for help, from typing a name and a problem to having a
 * session code. What is typed stays in the controller's own observables until a request or the
 * closing hands it to the view model. Whether a session is active decides which controls can be
 * used, and m_isWaiting locks the buttons that start or delete a session while a request runs. The
 * completion made by endOfRequest ends the waiting and reports a failure.
 */
#include "dialogs/request_help/OLRequestHelpWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/request_help/RequestHelpTexts.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {

// The widgets are created in the order of their declaration, so root, which arranges them, has to
// stay last.
struct OLRequestHelpWindow {
    static constexpr int width = 480;
    static constexpr int descriptionHeight = 104;

    QLabel* infoText = note();
    QLineEdit* name = textField();
    QPlainTextEdit* description = withHeight(textArea(), descriptionHeight);
    QLabel* sessionCode = selectable(heading());
    QPushButton* chatButton = button(IDS_REQUEST_HELP_START_CHAT, u"chat"_s);
    QPushButton* deleteButton = destructiveButton(IDS_REQUEST_HELP_DELETE_SESSION_CODE);
    OLSpinner* progress = spinner();
    QPushButton* closeButton = button();
    QPushButton* contactButton = accentButton(IDS_REQUEST_HELP_CONTACT_SUPPORTER);

    QWidget* root = Page{
        Column{title(IDS_REQUEST_HELP_WINDOW_TITLE), infoText}.gap(Gap::Tiny),
        Form{{IDS_REQUEST_HELP_YOUR_NAME, name}, {IDS_REQUEST_HELP_PROBLEM, description}},
        Card{Row{grow(Column{caption(IDS_REQUEST_HELP_SESSION_CODE), sessionCode}.gap(Gap::None)), chatButton,
                 deleteButton}}
            .margins(Gap::Large, Gap::Medium),
        ButtonRow{progress, closeButton, contactButton},
    };
};

} // namespace ui

OLRequestHelpWindowController::OLRequestHelpWindowController(std::shared_ptr<OLRequestHelpViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

// Defined here because the header only declares ui::OLRequestHelpWindow, and the unique_ptr needs
// the complete type to delete it.
OLRequestHelpWindowController::~OLRequestHelpWindowController() = default;

// Copies the session's name and description into the controller's own values whenever the view
// model changes them. Typing does not write back to the view model, so such a change replaces what
// was typed.
void OLRequestHelpWindowController::didConstruct()
{
    observe(this, m_viewModel->sessionName, [this](const QString& name) { m_name.set(name); });
    observe(this, m_viewModel->sessionDescription, [this](const QString& text) { m_descriptionText.set(text); });
}

QWidget* OLRequestHelpWindowController::loadWindow()
{
    window()->setTitle(IDS_REQUEST_HELP_WINDOW_TITLE);
    window()->setContentWidth(ui::OLRequestHelpWindow::width);
    m_view = std::make_unique<ui::OLRequestHelpWindow>();
    return m_view->root;
}

void OLRequestHelpWindowController::windowDidLoad()
{
    auto& model = *m_viewModel;
    // A session can be requested only while there is none, and its controls work only while there
    // is one. During a request both conditions are false, so no second request can start from the
    // buttons.
    const auto createSupportSessionEnabled = [this, &model] {
        return !model.sessionActive.get() && !m_isWaiting.get();
    };
    const auto promptaidControlsEnabled = [this, &model] { return model.sessionActive.get() && !m_isWaiting.get(); };

    bindText(m_view->infoText, [&model]() -> QString {
        return model.sessionActive.get() ? IDS_HELPORA_PROMPTAIDS : IDS_REQUEST_HELP_CONTACT_DESCRIPTION;
    });
    bindText(m_view->name, m_name);
    bindText(m_view->description, m_descriptionText);
    // Once a session is active, its name and description can no longer be edited here.
    bindDisabled(m_view->name, model.sessionActive);
    bindDisabled(m_view->description, model.sessionActive);
    bindEnabled(m_view->contactButton, createSupportSessionEnabled);
    onClick(m_view->contactButton, &OLRequestHelpWindowController::contactSupporter);
    // Makes the Enter key ask for help rather than close the sheet.
    window()->setDefaultButton(m_view->contactButton);

    bindText(m_view->sessionCode, [&model]() -> QString {
        return model.sessionActive.get() ? model.sessionIdentifier.get() : QString(IDS_REQUEST_HELP_NO_SESSION_CODE);
    });
    bindEnabled(m_view->sessionCode, model.sessionActive);
    bindEnabled(m_view->chatButton,
                [promptaidControlsEnabled, &model] { return promptaidControlsEnabled() && model.canStartChat.get(); });
    onClick(m_view->chatButton, [this] { m_viewModel->startChat(); });
    bindEnabled(m_view->deleteButton, promptaidControlsEnabled);
    onClick(m_view->deleteButton, &OLRequestHelpWindowController::deleteSessionCode);

    bindVisible(m_view->progress, m_isWaiting);
    // The label changes with the session, but the button does the same in both cases.
    bindText(m_view->closeButton, [&model]() -> QString { return model.sessionActive.get() ? IDS_OK : IDS_CANCEL; });
    onClick(m_view->closeButton, &OLRequestHelpWindowController::closeDialogOK);
}

// A failure is shown also when the window has gone, or the user would wait for help that was never asked for.
auto OLRequestHelpWindowController::endOfRequest(const QString& adviceOnFailure)
{
    // The weak callback does nothing once the controller is gone, while the rest uses only the
    // captured text, so the error can still be shown. The return type is deduced, so this
    // definition has to stay above the two methods that call it.
    return [stopWaiting = weakCallback(this, [this] { m_isWaiting.set(false); }), adviceOnFailure](const auto& result) {
        stopWaiting();
        if (!result)
            presentError({IDS_ERROR, adviceOnFailure});
    };
}

void OLRequestHelpWindowController::contactSupporter()
{
    // Set before the call, so that a completion that runs at once still leaves the flag false.
    m_isWaiting.set(true);
    m_viewModel->createNewSupportSessionWithName(m_name.get(), m_descriptionText.get(),
                                                 endOfRequest(IDS_CHO_REQUEST_PROMPTAID_SESSION_FAILED));
}

void OLRequestHelpWindowController::deleteSessionCode()
{
    m_isWaiting.set(true);
    m_viewModel->deleteSessionWithCompletionHandler(endOfRequest(IDS_DELETED_TOO_MANY_SESSION_CODES));
}

void OLRequestHelpWindowController::closeDialogOK()
{
    // Hands over the text before the base class closes the window, whether or not a session was
    // ever created.
    m_viewModel->cancelWithName(m_name.get(), m_descriptionText.get());
    OLDialogWindowController::closeDialogOK();
}

} // namespace ol
