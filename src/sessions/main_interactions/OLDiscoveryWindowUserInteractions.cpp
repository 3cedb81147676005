/*
 * Opens a window in which the user picks partners from the devices found nearby. A request reaches
 * the interaction through the discovery mediator and is passed to the view model, and
 * showDiscoveryWindow() then does the work. It either brings up the window that is already open or
 * builds a picker and starts its search.
 */
#include "sessions/main_interactions/OLDiscoveryWindowUserInteractions.h"

#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "foundation/CommonTexts.h"
#include "partner_list/dialogs/OLPLUtils.h"
#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"
#include "partner_list/menus/OLPLContextMenuViewController.h"
#include "shell_services/OLDiscoveryMediator.h"
#include "ui_base/ServeViewModel.h"

namespace ol {
namespace {

class OLDiscoveryWindowUserInteractions final : public Object,
                                                public OLUserInteractions,
                                                public OLDiscoveryMediatorDelegate,
                                                public OLDiscoveryWindowDelegate {
public:
    OLDiscoveryWindowUserInteractions(std::shared_ptr<OLDiscoveryWindowViewModel> viewModel,
                                      OLDiscoveryWindowUserInteractionsFactory::Dependencies dependencies)
        : m_viewModel(std::move(viewModel))
        , m_dependencies(std::move(dependencies))
        , m_plContextMenuViewControllerFactory(make<OLPLContextMenuViewControllerFactory>(
              m_dependencies.plItemContextMenuViewModelFactory, m_dependencies.plUtils))
    {
    }

    // The window does not belong to this object, which has only a weak pointer to it, so it has to
    // be closed explicitly.
    ~OLDiscoveryWindowUserInteractions() override { closeIfOpen(m_discoveryWindowController); }

    void requestDiscoveryWindow() override { m_viewModel->requestDiscoveryWindow(); }

    void showDiscoveryWindow() override
    {
        // A controller can outlive its closed window, so a successful lock() alone does not prove
        // that there is a window to bring forward. In that case a new picker is built, provided
        // that the view model and its tree exist; otherwise nothing opens.
        if (const auto open = m_discoveryWindowController.lock(); open && !open->window()->isClosed())
            open->showWindow();
        else if (const auto viewModel = m_dependencies.plDiscoveryViewModelFactory.newPLDiscoveryViewModel();
                 viewModel && viewModel->selectTreeViewModel)
            m_discoveryWindowController = OLViewContainerWindowController::show(startSearch(viewModel));
    }

private:
    // A weak reference to this object needs a shared owner, which does not exist yet in the
    // constructor. The mediator has a single delegate, so the interaction constructed last
    // receives the requests.
    void didConstruct() override { m_dependencies.discoveryMediator->delegate = weakFrom(this); }

    std::shared_ptr<OLViewController> startSearch(const std::shared_ptr<OLPLDiscoveryViewModel>& viewModel)
    {
        auto picker = make<OLPartnerListDiscoverySelectViewController>(
            viewModel, m_dependencies.accountPictureLoaderFactory, m_plContextMenuViewControllerFactory);
        picker->okButtonEnabled.set(true);
        picker->okButtonText.set(L10nGlobal::IDS_ADD);
        // The lambda uses a plain this pointer, and the weak callback around it guards against a
        // picker that outlives the interaction.
        picker->setInvalidSelectionCallback(weakCallback(
            this, [this](quint64 excess) { m_dependencies.plUtils->showSelectionLimitExceededMessage(excess); }));

        // The search begins while the picker is being built, before its window is shown.
        picker->buddySelectContentViewController->selectDataSource->discoverNearbyOrvalink();
        picker->buddySelectContentViewController->discoveryHidden.set(true);
        return picker;
    }

    const std::shared_ptr<OLDiscoveryWindowViewModel> m_viewModel;
    const OLDiscoveryWindowUserInteractionsFactory::Dependencies m_dependencies;
    // Created once and shared by every picker that this interaction opens.
    const std::shared_ptr<OLPLContextMenuViewControllerFactory> m_plContextMenuViewControllerFactory;
    std::weak_ptr<OLWindowController> m_discoveryWindowController;
};

} // namespace

std::shared_ptr<OLUserInteractions> OLDiscoveryWindowUserInteractionsFactory::newUserInteraction()
{
    return serve<OLDiscoveryWindowUserInteractions>(m_dependencies.viewModelFactory.newDiscoveryWindowViewModel(),
                                                    m_dependencies);
}

} // namespace ol
