#include "core_ui/assets/Assets.h"
#include "main_window_pages/placeholder/OLMainWindowPlaceholderViewControllerFactory.h"
#include "sample_host/support/Scene.h"
#include "shell_services/OLLoginMediator.h"
#include "view_models/main_window_pages/placeholder/OLGlobalAccountStateViewModel.h"

namespace ol::sample {

namespace {

auto placeholderWhile(OLGlobalAccountState state)
{
    return [state](Stage& stage) {
        const auto account = std::make_shared<OLGlobalAccountStateViewModel>();
        account->accountState.set(state);

        OLMainWindowPlaceholderViewControllerFactory factory(account, std::make_shared<OLLoginMediatorImpl>());
        const auto page = factory.newPlaceholderViewController();
        page->placeholderCustomization.set(OLSidebarItemPlaceholderCustomization{
            .noAccountTitle = u"Keep your partners at hand"_s,
            .noAccountText = u"Sign in to see your computers and contacts here."_s,
            .noAccountImage = icon(u"devices"_s, ColorRole::Accent),
        });
        stage.show(page, {780, 570});
    };
}

const Scenes scenes{
    {u"main_window_pages/placeholder/no_account"_s, placeholderWhile(OLGlobalAccountState::NoAccount)},
    {u"main_window_pages/placeholder/starting"_s, placeholderWhile(OLGlobalAccountState::StartingUp)},
    {u"main_window_pages/placeholder/offline"_s, placeholderWhile(OLGlobalAccountState::Offline)},
};

} // namespace

} // namespace ol::sample
