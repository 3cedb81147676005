/*
 * Joins settings, view model and window controller, and shows the window on the stage.
 */
#include "sample_host/shell/main_windows/ShowHelpora.h"

#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "shell/main_windows/OLMainWindowHOController.h"

namespace ol::sample {

std::shared_ptr<SampleHelporaViewModel> showHelpora(Stage& stage, Connectivity connectivity)
{
    // The view model and the preferences mediator get the same settings object, so a change in the
    // preferences reaches both.
    const auto settings = make<SampleSettings>();
    const auto viewModel = make<SampleHelporaViewModel>(settings, connectivity);
    OLMainWindowHOControllerFactory factory(viewModel, make<SamplePreferencesMediator>(settings));
    stage.show(factory.newWindowController());
    return viewModel;
}

} // namespace ol::sample
