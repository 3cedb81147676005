/*
 * Runs the dialog that edits the proxy settings, and builds it for callers. The factory asks for a
 * view model and wraps it in a controller. Loading the window creates the widgets, and
 * windowDidLoad ties them to the view model's values, so that the chosen mode and the typed text
 * end up there. OK commits what is still being typed, checks that a custom proxy has an address
 * and a port, and only then applies the settings and closes.
 */
#include "dialogs/network_settings/OLProxySettingsWindowController.h"

#include "core_ui/bindings/Editing.h"
#include "core_ui/controllers/OLDialogWindowController.h"
#include "dialogs/network_settings/OLProxySettingsWindow.h"

namespace ol {

namespace {

class OLProxySettingsWindowController final : public OLDialogWindowController {
public:
    explicit OLProxySettingsWindowController(std::shared_ptr<OLProxySettingsViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

    void closeDialogOK() override
    {
        // Text still being typed has to reach the view model first, or the check and applySettings
        // would work with older values.
        commitEditing();
        if (QLineEdit* field = firstMissingField()) {
            window()->makeFirstResponder(field);
            return;
        }
        m_viewModel->applySettings();
        OLDialogWindowController::closeDialogOK();
    }

private:
    QWidget* loadWindow() override
    {
        window()->setTitle(L10nGlobal::IDS_PROXY_SETTINGS_TITLE);
        window()->setContentWidth(ui::OLProxySettingsWindow::width);
        m_view = std::make_unique<ui::OLProxySettingsWindow>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        bindChoice<OLProxyMode>({{m_view->noProxy, OLProxyMode::None},
                                 {m_view->systemProxy, OLProxyMode::System},
                                 {m_view->customProxy, OLProxyMode::Custom}},
                                m_viewModel->proxyMode);
        bindEnabled(m_view->customSettings, [this] { return enableCustomSettings(); });
        bindText(m_view->proxyIpTextField, m_viewModel->proxyIP);
        bindFormatted(m_view->proxyPortTextField, m_viewModel->proxyPort, portFormatter());
        bindText(m_view->userNameField, m_viewModel->proxyUsername);
        bindText(m_view->passwordTextField, m_viewModel->proxyPassword);
        setDialogButtons(m_view->okButton, m_view->cancelButton);
    }

    bool enableCustomSettings() const { return m_viewModel->proxyMode.get() == OLProxyMode::Custom; }

    // Null lets OK go on. Before the view exists, and in a mode other than Custom, empty fields do
    // not matter.
    QLineEdit* firstMissingField() const
    {
        if (!m_view || !enableCustomSettings())
            return nullptr;
        // The address is tested first, so with both fields empty it gets the focus. User name and
        // password may stay empty. portFormatter shows port 0 as no text, so an unset port counts
        // as missing.
        for (QLineEdit* field : {m_view->proxyIpTextField, m_view->proxyPortTextField}) {
            if (field->text().isEmpty())
                return field;
        }
        return nullptr;
    }

    const std::shared_ptr<OLProxySettingsViewModel> m_viewModel;
    std::unique_ptr<ui::OLProxySettingsWindow> m_view;
};

} // namespace

OLProxySettingsWindowControllerFactory::OLProxySettingsWindowControllerFactory(
    OLProxySettingsViewModelFactory viewModelFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
{
}

std::shared_ptr<OLWindowController> OLProxySettingsWindowControllerFactory::newWindowController()
{
    auto viewModel = m_viewModelFactory.newProxySettingsViewModel();
    return viewModel ? make<OLProxySettingsWindowController>(std::move(viewModel)) : nullptr;
}

} // namespace ol
