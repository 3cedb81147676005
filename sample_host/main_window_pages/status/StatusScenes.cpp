/*
 * Shows the status view in its three connectivity states on a single page, as one scene. Each view
 * gets a view model of its own, because a shared one would put all three in the same state.
 */
#include "core_ui/layout/Layout.h"
#include "main_window_pages/status/OLMainWindowStatusViewController.h"
#include "sample_host/main_window_pages/status/SampleStatusViewModel.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {
namespace {

void showEveryStatus(Stage& stage)
{
    const auto viewFor = [&stage](Connectivity connectivity) {
        const auto viewModel = make<SampleStatusViewModel>();
        viewModel->connectivity.set(connectivity);
        return stage.make<OLMainWindowStatusViewController>(viewModel)->view();
    };
    stage.show(
        ui::Page{viewFor(Connectivity::Online), viewFor(Connectivity::Connecting), viewFor(Connectivity::Offline)});
}

const Scenes scenes{
    {u"main_window_pages/status"_s, showEveryStatus},
};

} // namespace
} // namespace ol::sample
