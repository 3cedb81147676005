#include "shell/main_windows/OLMainWindowHOController.h"

#include "core_ui/assets/Assets.h"
#include "shell/main_windows/ModuleWindowController.h"
#include "shell/main_windows/OLMainWindowHO.h"
#include "view_models/shell/main_windows/OLMainWindowHOViewModel.h"

namespace ol {

namespace {

QString orDash(const QString& value)
{
    return value.isEmpty() ? u"-"_s : value;
}

class OLMainWindowHOController final : public ModuleWindowController {
public:
    OLMainWindowHOController(const std::shared_ptr<OLMainWindowHOViewModel>& viewModel,
                             std::shared_ptr<OLPreferencesMediator> preferencesMediator)
        : ModuleWindowController(viewModel, viewModel->customizationProperties, std::move(preferencesMediator))
        , m_viewModel(viewModel)
    {
    }

private:
    QWidget* loadWindow() override
    {
        m_view = std::make_unique<ui::OLMainWindowHO>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        ModuleWindowController::windowDidLoad();
        bindFrame(m_view->frame, L10nGlobal::IDS_HO_TITLE, icon(u"logo/helpora"_s));
        bindText(m_view->instructions, [this] {
            return m_viewModel->customizationProperties->text.get().value_or(L10nGlobal::IDS_HO_INSTRUCTIONS);
        });

        auto& incoming = *m_viewModel->rcViewModel;
        bindText(m_view->identifier, [&incoming] { return orDash(incoming.orvalinkId.get()); });
        bindText(m_view->password, [&incoming] { return orDash(incoming.orvalinkPassword.get()); });
        bindEnabled(m_view->credentials, incoming.rcIncomingConnectionControlsEnabled);

        bindVisible(m_view->refreshButton, incoming.showCreateNewRandomPassword);
        bindEnabled(m_view->refreshButton, incoming.hasDynamicPassword);
        bindTintedGlyph(m_view->refreshButton, u"refresh"_s);
        onClick(m_view->refreshButton, [&incoming] { incoming.createNewRandomPassword(); });
    }

    void windowWillClose() override { m_viewModel->terminateApp(); }

    const std::shared_ptr<OLMainWindowHOViewModel> m_viewModel;
    std::unique_ptr<ui::OLMainWindowHO> m_view;
};

} // namespace

OLMainWindowHOControllerFactory::OLMainWindowHOControllerFactory(
    std::shared_ptr<OLMainWindowHOViewModel> viewModel, std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : m_viewModel(std::move(viewModel))
    , m_preferencesMediator(std::move(preferencesMediator))
{
}

std::shared_ptr<OLWindowController> OLMainWindowHOControllerFactory::newWindowController()
{
    return make<OLMainWindowHOController>(m_viewModel, m_preferencesMediator);
}

} // namespace ol
