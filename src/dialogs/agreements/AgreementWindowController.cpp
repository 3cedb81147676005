/*
 * Shows a text and tells whether the user accepted it. The base class builds and fills the window,
 * while the derived classes supply the title and a static function that runs it modally. Only
 * `DialogResult::OK` counts as acceptance, so any other end means no.
 */
#include "dialogs/agreements/AgreementWindowController.h"

#include "dialogs/agreements/AgreementWindow.h"

namespace ol {

AgreementWindowController::AgreementWindowController(QString title, QString text)
    : m_title(std::move(title))
    , m_text(std::move(text))
{
}

// Defined here because the header only declares `ui::AgreementWindow`, and `std::unique_ptr` needs
// the whole type to delete it.
AgreementWindowController::~AgreementWindowController() = default;

QWidget* AgreementWindowController::loadWindow()
{
    window()->setTitle(m_title);
    window()->setResizable(true);
    m_view = std::make_unique<ui::AgreementWindow>();
    return m_view->root;
}

void AgreementWindowController::windowDidLoad()
{
    // Gives assistive technology a name for the text area, which has no label of its own.
    m_view->text->setAccessibleName(m_title);
    bindText(m_view->headline, m_title);
    bindReadOnlyText(m_view->text, m_text);
    setDialogButtons(m_view->acceptButton, m_view->declineButton);
}

OLDisclaimerWindowController::OLDisclaimerWindowController(QString disclaimerText)
    : AgreementWindowController(L10nGlobal::IDS_AGREEMENT_DISCLAIMER, std::move(disclaimerText))
{
}

bool OLDisclaimerWindowController::showDisclaimer(const QString& text)
{
    return make<OLDisclaimerWindowController>(text)->runModal() == DialogResult::OK;
}

OLTermsOfServiceWindowController::OLTermsOfServiceWindowController(QString termsOfServiceText)
    : AgreementWindowController(L10nGlobal::IDS_AGREEMENT_TERMS_OF_SERVICE, std::move(termsOfServiceText))
{
}

bool OLTermsOfServiceWindowController::showTermsOfService(const QString& text)
{
    return make<OLTermsOfServiceWindowController>(text)->runModal() == DialogResult::OK;
}

} // namespace ol
