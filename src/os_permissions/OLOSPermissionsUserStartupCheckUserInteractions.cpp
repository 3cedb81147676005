/*
 * Runs one check of the permissions when the interaction is constructed, and opens the permissions
 * window unless everything is granted. The view model is held only until the check is answered or
 * called off, and is then handed to the window if one is needed.
 */
#include "os_permissions/OLOSPermissionsUserStartupCheckUserInteractions.h"

#include "core_ui/controllers/SecondaryWindows.h"

namespace ol {

namespace {

class OLOSPermissionsUserStartupCheckUserInteractions final : public Object, public OLUserInteractions {
public:
    OLOSPermissionsUserStartupCheckUserInteractions(
        std::shared_ptr<OLOSPermissionsViewModel> viewModel,
        std::shared_ptr<OLOSPermissionsWindowControllerFactory> windowControllerFactory)
        : m_viewModel(std::move(viewModel))
        , m_windowControllerFactory(std::move(windowControllerFactory))
    {
    }

    ~OLOSPermissionsUserStartupCheckUserInteractions() override { teardownUserInteraction(); }

    // The destructor calls this too, so it has to bear being called twice. Dropping the view model
    // first makes `didCheck` ignore an answer that comes later.
    void teardownUserInteraction() override
    {
        m_viewModel.reset();
        closeIfOpen(m_window);
    }

private:
    void didConstruct() override
    {
        // The local copy keeps the view model alive during the call, even if the answer comes at
        // once and `didCheck` empties the member.
        if (const auto viewModel = m_viewModel; viewModel->checksAtStartup())
            viewModel->updateStatusWithReadyCallback(weakCallback(this, [this](auto status) { didCheck(status); }));
    }

    void didCheck(OLOSPermissionsOverallStatus status)
    {
        // Taking the view model out of the member lets only the first answer through; a further
        // one finds null and returns.
        const auto viewModel = std::exchange(m_viewModel, nullptr);
        if (!viewModel || status == OLOSPermissionsOverallStatus::AllGranted)
            return;
        if (const auto window = m_windowControllerFactory->newWindowControllerWithViewModel(viewModel)) {
            m_window = window;
            window->showWindow();
        }
    }

    /// Null once the check has been answered or called off.
    std::shared_ptr<OLOSPermissionsViewModel> m_viewModel;
    const std::shared_ptr<OLOSPermissionsWindowControllerFactory> m_windowControllerFactory;
    std::weak_ptr<OLWindowController> m_window;
};

} // namespace

OLOSPermissionsUserStartupCheckUserInteractionsFactory::OLOSPermissionsUserStartupCheckUserInteractionsFactory(
    OLOSPermissionsViewModelFactory viewModelFactory,
    std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_windowControllerFactory(std::move(osPermissionsWindowControllerFactory))
{
}

std::shared_ptr<OLUserInteractions> OLOSPermissionsUserStartupCheckUserInteractionsFactory::newUserInteraction()
{
    auto viewModel = m_viewModelFactory.newViewModel();
    if (!viewModel)
        return nullptr;
    return make<OLOSPermissionsUserStartupCheckUserInteractions>(std::move(viewModel), m_windowControllerFactory);
}

} // namespace ol
