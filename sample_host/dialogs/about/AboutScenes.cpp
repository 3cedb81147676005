/*
 * Opens the about dialog through its factory, once with the sample view model and once with a
 * model that is almost blank.
 */
#include "dialogs/about/OLAboutDialogWindowController.h"
#include "sample_host/dialogs/about/SampleAboutViewModel.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {
namespace {

void showAbout(Stage& stage)
{
    OLAboutDialogWindowControllerFactoryImpl factory(SampleAboutViewModel::factory(), u"About Orvalink"_s);
    stage.show(factory.newAboutDialogWindowController());
}

void showUnknownBuild(Stage& stage)
{
    const auto viewModel = make<OLAboutDialogViewModel>();
    // Only the title is set, so the dialog meets every other property at its initial value. The
    // factory ignores its argument and returns this same model.
    viewModel->title.set(u"About Helpora"_s);
    OLAboutDialogWindowControllerFactoryImpl factory({[viewModel](const QString&) { return viewModel; }}, {});
    stage.show(factory.newAboutDialogWindowController());
}

const Scenes scenes{
    {u"dialogs/about"_s, showAbout},
    {u"dialogs/about/unknown_build"_s, showUnknownBuild},
};

} // namespace
} // namespace ol::sample
