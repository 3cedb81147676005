#include "partner_list/dialogs/OLPartnerListAssignRemoteComputerWindowController.h"

#include "partner_list/dialogs/DialogHeader.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"

namespace ol {

struct ui::OLPartnerListAssignRemoteComputerWindow {
    QLineEdit* passwordTextField = passwordField();
    QLabel* errorMessage = errorText();
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* assignButton = accentButton(L10nGlobal::IDS_ASSIGN_BUTTON);

    QWidget* root =
        Page{
            dialogHeader(u"vpn_key"_s, title(L10nGlobal::IDS_ASSIGN_REMOTE_TITLE)),
            note(L10nGlobal::IDS_ASSIGN_REMOTE_INFO),
            Form{{L10nGlobal::IDS_PASSWORD, passwordTextField}, errorMessage},
            ButtonRow{cancelButton, assignButton},
        }
            .gap(Gap::Large)
            .width(PartnerDialogWidth);
};

OLPartnerListAssignRemoteComputerWindowController::OLPartnerListAssignRemoteComputerWindowController(
    std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource> dataSource)
    : m_dataSource(std::move(dataSource))
{
    observeChanges(this, m_dataSource->isFinished, [this](bool isFinished) {
        if (isFinished)
            closeDialogOK();
    });
}

OLPartnerListAssignRemoteComputerWindowController::~OLPartnerListAssignRemoteComputerWindowController() = default;

QWidget* OLPartnerListAssignRemoteComputerWindowController::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_ASSIGN_REMOTE_TITLE);
    m_view = std::make_unique<ui::OLPartnerListAssignRemoteComputerWindow>();
    return m_view->root;
}

void OLPartnerListAssignRemoteComputerWindowController::windowDidLoad()
{
    bindTextOrHide(m_view->errorMessage, m_dataSource->errorMessage);
    observe(this, m_dataSource->errorMessage, [this](const QString& message) {
        window()->makeFirstResponder(m_view->passwordTextField);
        if (!message.isEmpty())
            m_view->passwordTextField->selectAll();
    });

    window()->setDefaultButton(m_view->assignButton);
    onClick(m_view->assignButton, &OLPartnerListAssignRemoteComputerWindowController::assignComputer);
    setDialogButtons(nullptr, m_view->cancelButton);
}

void OLPartnerListAssignRemoteComputerWindowController::assignComputer()
{
    m_dataSource->requestAssignWithPassword(m_view->passwordTextField->text());
}

} // namespace ol
