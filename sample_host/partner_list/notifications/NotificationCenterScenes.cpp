/*
 * Registers the notification list as scenes with three contents: a filled account, suggestions
 * alone, and nothing. Each scene builds a view model and hands it to show(), which puts the list's
 * view on the stage.
 */
#include "core_ui/layout/Layout.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterViewController.h"
#include "sample_host/partner_list/notifications/SampleNotificationCenterViewModel.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleAccountPictures.h"

namespace ol::sample {
namespace {

void show(Stage& stage, std::shared_ptr<OLPLNotificationCenterViewModel> viewModel)
{
    const auto list = stage.make<OLPartnerListNotificationCenterViewController>(
        std::move(viewModel), std::make_shared<SampleAccountPictureLoaderFactory>());
    stage.show(ui::Page{ui::grow(list->view())}, {520, 500});
}

/// A suggestion that arrives later is not something that waits, so the list says both.
void showOnlySuggestions(Stage& stage)
{
    const auto viewModel = make<SampleNotificationCenterViewModel>(std::make_shared<SampleAccount>());
    auto& suggestions = viewModel->contactSuggestionViewModel->notifications;
    // The suggestions are set aside so that the list opens with nothing in it, and are put back
    // only after show(). Setting them earlier would skip the change that this scene is about.
    const auto later = suggestions();
    suggestions.set({});
    viewModel->contactRequestViewModel->notifications.set({});
    viewModel->sharedGroupRequestViewModel->notifications.set({});
    show(stage, viewModel);
    suggestions.set(later);
}

// The empty scene uses the library's own view model, as the sample's one adds requests even to an
// empty account.
const Scenes scenes{
    {u"partner_list/notifications"_s,
     [](Stage& stage) { show(stage, make<SampleNotificationCenterViewModel>(SampleAccount::filled())); }},
    {u"partner_list/notifications/only_suggestions"_s, showOnlySuggestions},
    {u"partner_list/notifications/empty"_s, [](Stage& stage) { show(stage, make<OLPLNotificationCenterViewModel>()); }},
};

} // namespace
} // namespace ol::sample
