#include "main_window_pages/remote_access/OLRemoteAccessCreateComputerViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "main_window_pages/remote_access/RemoteAccessTexts.h"
#include "view_models/partner_list/dialogs/OLPLPropertiesViewModel.h"

namespace ol {

namespace ui {

struct OLRemoteAccessCreateComputerView {
    QLineEdit* identifier = textField();
    QLineEdit* password = passwordField();
    QLineEdit* name = textField();

    QWidget* root = Form{
        note(L10nGlobal::IDS_REMOTEACCESS_NEW_COMPUTER_HINT),
        {L10nGlobal::IDS_YOUR_ID, identifier},
        {L10nGlobal::IDS_PASSWORD, password},
        {L10nGlobal::IDS_NAME, name},
    };
};

} // namespace ui

OLRemoteAccessCreateComputerViewController::OLRemoteAccessCreateComputerViewController(
    std::shared_ptr<OLPLPropertiesViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

OLRemoteAccessCreateComputerViewController::~OLRemoteAccessCreateComputerViewController() = default;

void OLRemoteAccessCreateComputerViewController::createComputer(
    Callback<void(const Result<CreatedComputer>&)> completion)
{
    const QString alias = m_viewModel->name().isEmpty() ? m_viewModel->kestridID() : m_viewModel->name();
    m_viewModel->commitChanges([alias, completion = std::move(completion)](const Result<OLPLItemIdentifier>& result) {
        completion(result.map([&](const auto& identifier) { return CreatedComputer{identifier, alias}; }));
    });
}

QWidget* OLRemoteAccessCreateComputerViewController::loadView()
{
    m_view = std::make_unique<ui::OLRemoteAccessCreateComputerView>();
    return m_view->root;
}

void OLRemoteAccessCreateComputerViewController::viewDidLoad()
{
    bindText(m_view->identifier, m_viewModel->kestridID);
    bindText(m_view->name, m_viewModel->name);
    bindHidden(m_view->password, m_viewModel->isPasswordHidden);
    on(m_view->password, &QLineEdit::textEdited,
       [this](const QString& typed) { m_viewModel->passwordObfuscator.privatePassword.request(typed); });
}

} // namespace ol
