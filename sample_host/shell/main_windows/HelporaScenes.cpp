/*
 * Lists the scenes of Helpora's main window, each a path with a function that shows the window and
 * then adjusts the view model it gets back.
 */
#include "sample_host/shell/main_windows/ShowHelpora.h"
#include "sample_host/ui_base/SampleCustomization.h"

namespace ol::sample {
namespace {

void showRunningAlert(Stage& stage)
{
    const auto viewModel = showHelpora(stage);
    // The delegate is used without a test, so the window must have set it by the time
    // `showHelpora` returns.
    viewModel->visibilityViewModel->delegate.lock()->showRunningAlertForApp(u"Orvalink Keeper"_s);
}

const Scenes scenes{
    {u"shell/helpora"_s, [](Stage& stage) { showHelpora(stage); }},
    {u"shell/helpora/connecting"_s, [](Stage& stage) { showHelpora(stage, Connectivity::Connecting); }},
    {u"shell/helpora/beta"_s, [](Stage& stage) { showHelpora(stage)->betaLogoHidden.set(false); }},
    {u"shell/helpora/customized"_s, [](Stage& stage) { customize(*showHelpora(stage)->customizationProperties); }},
    {u"shell/helpora/already_running"_s, showRunningAlert},
};

} // namespace
} // namespace ol::sample
