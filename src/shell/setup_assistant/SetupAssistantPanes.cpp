/*
 * Implements the assistant's welcome, password and finish panes; the first and last only supply
 * texts and a view. The password pane keeps both entries and the error message in observables
 * bound to its widgets, so the checks read those and not the fields. validate() judges the
 * entries, writeData() stores the password in the assistant's window controller, and
 * alternateButton() clears both places. In a container of another kind the pane still validates,
 * but hands nothing on.
 */
#include "shell/setup_assistant/SetupAssistantPanes.h"

#include "foundation/Graphemes.h"
#include "shell/setup_assistant/OLSetupAssistantWindowController.h"
#include "shell/setup_assistant/SetupAssistantPaneViews.h"

namespace ol {

namespace {

// The assistant's texts state this number too, so they have to change with it.
constexpr qsizetype shortestPassword = 6;

/// Empty for a password that will do.
QString complaintAbout(const QString& password, const QString& confirmation)
{
    // The length comes first, so two empty entries are reported as too short and do not pass as
    // equal. "abcde" typed twice fails here; "abcdef" against "abcdeF" gets past this test and
    // fails the next.
    if (graphemeCount(password) < shortestPassword)
        return L10nGlobal::IDS_SETUPASSISTANT_PASSWORD_TOO_SHORT;
    if (password != confirmation)
        return L10nGlobal::IDS_SETUPASSISTANT_NO_IDENTICAL_PASSWORD;
    return {};
}

} // namespace

QString OLSetupAssistantWelcomePaneViewController::paneTitle() const
{
    return L10nGlobal::IDS_WELCOME;
}

QWidget* OLSetupAssistantWelcomePaneViewController::loadView()
{
    return ui::OLSetupAssistantWelcomePaneView().root;
}

OLSetupAssistantPasswordPaneViewController::OLSetupAssistantPasswordPaneViewController(
    std::weak_ptr<OLPaneContainerWindowController> paneContainer)
    : OLPaneContentViewController(std::move(paneContainer))
{
}

// Defined here, where the view struct is complete, because the header only declares it and
// unique_ptr needs the full type to delete it.
OLSetupAssistantPasswordPaneViewController::~OLSetupAssistantPasswordPaneViewController() = default;

QString OLSetupAssistantPasswordPaneViewController::paneTitle() const
{
    return L10nGlobal::IDS_SETUPASSISTANT_UNATTENDED_HEADER;
}

QWidget* OLSetupAssistantPasswordPaneViewController::loadView()
{
    m_view = std::make_unique<ui::OLSetupAssistantPasswordPaneView>();
    return m_view->root;
}

void OLSetupAssistantPasswordPaneViewController::viewDidLoad()
{
    bindText(m_view->passwordTextField, m_password);
    bindText(m_view->passwordConfirmTextField, m_passwordConfirm);
    bindTextOrHide(m_view->errorMessage, m_errorMessage);
}

void OLSetupAssistantPasswordPaneViewController::viewDidAppear()
{
    m_view->passwordTextField->setFocus();
}

void OLSetupAssistantPasswordPaneViewController::willShowPane()
{
    reportValid(true);
}

bool OLSetupAssistantPasswordPaneViewController::validate()
{
    m_errorMessage.set(complaintAbout(m_password.get(), m_passwordConfirm.get()));
    const bool isValid = m_errorMessage.get().isEmpty();
    // m_view is null until the view has been loaded.
    if (!isValid && isViewLoaded()) {
        m_view->passwordTextField->setFocus();
        m_view->passwordTextField->selectAll();
    }
    reportValid(isValid);
    return isValid;
}

bool OLSetupAssistantPasswordPaneViewController::writeData()
{
    // Nothing is checked here, so validate() has to succeed first.
    if (const auto controller = assistant())
        controller->enteredPassword = m_password.get();
    return true;
}

void OLSetupAssistantPasswordPaneViewController::alternateButton()
{
    for (Observable<QString>* text : {&m_password, &m_passwordConfirm, &m_errorMessage})
        text->set({});
    if (const auto controller = assistant())
        controller->enteredPassword.reset();
    reportValid(true);
    // Comes last, so the base class acts when the password is already cleared.
    OLPaneContentViewController::alternateButton();
}

std::shared_ptr<OLSetupAssistantWindowController> OLSetupAssistantPasswordPaneViewController::assistant() const
{
    // A null container casts to null as well, so callers need a single test.
    return std::dynamic_pointer_cast<OLSetupAssistantWindowController>(paneContainer());
}

void OLSetupAssistantPasswordPaneViewController::reportValid(bool isValid)
{
    if (const auto controller = assistant())
        controller->enteredPasswordValid = isValid;
}

QString OLSetupAssistantFinishPaneViewController::paneTitle() const
{
    return L10nGlobal::IDS_SETUPASSISTANT_FINISHHEADER;
}

QString OLSetupAssistantFinishPaneViewController::forwardButtonTitle() const
{
    return L10nGlobal::IDS_FINISH;
}

QWidget* OLSetupAssistantFinishPaneViewController::loadView()
{
    return ui::OLSetupAssistantFinishPaneView().root;
}

} // namespace ol
