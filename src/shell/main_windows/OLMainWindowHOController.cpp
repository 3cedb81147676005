/*
 * Provides Helpora's main window as a thin layer over the shared module window. The factory keeps
 * the view model and the preferences mediator and passes them to each controller it makes. Loading
 * creates the widgets, and the bindings then connect them to the view model, with Helpora's title,
 * logo and instructions as the standard ones.
 */
#include "shell/main_windows/OLMainWindowHOController.h"

#include "core_ui/assets/Assets.h"
#include "shell/main_windows/ModuleWindowController.h"
#include "shell/main_windows/OLMainWindowHO.h"
#include "view_models/shell/main_windows/OLMainWindowHOViewModel.h"

namespace ol {

namespace {

class OLMainWindowHOController final : public ModuleWindowController {
public:
    // The base class gets the view model under its general type; `m_viewModel` keeps the specific
    // type, for the members that this class needs.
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
        bindInstructions(m_view->instructions, L10nGlobal::IDS_HO_INSTRUCTIONS);
        // `bindCredentials` needs its view model to live as long as the controller. This one is
        // reached through `m_viewModel`, which the controller holds.
        bindCredentials(m_view->credentials, *m_viewModel->rcViewModel);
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
