/*
 * Shows the remote printing window in two scenes, each by handing a SamplePrintAction to the
 * window controller factory. The job's constructor supplies the printers, and the second scene
 * takes them away before the window is made.
 */
#include "dialogs/remote_printing/OLRemotePrintingWindowControllerFactory.h"
#include "sample_host/dialogs/remote_printing/SamplePrintAction.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {
namespace {

void show(Stage& stage, const std::shared_ptr<SamplePrintAction>& job)
{
    stage.show(OLRemotePrintingWindowControllerFactoryImpl().newPrintActionWindowControllerWithViewModel(job));
}

void showPrintAction(Stage& stage)
{
    show(stage, make<SamplePrintAction>(u"Invoice 2041.pdf"_outside, 3));
}

void showWithoutPrinters(Stage& stage)
{
    const auto job = make<SamplePrintAction>(QString(), 1);
    job->printerNames.set({});
    job->printDocumentEnabled.set(false);
    // The constructor leaves printing selected, which would be a disabled choice here, so the
    // scene moves the selection to an action that is still enabled.
    job->selectActionType(OLRemotePrintingActionType::OpenDocument);
    show(stage, job);
}

const Scenes scenes{
    {u"dialogs/remote_printing"_s, showPrintAction},
    {u"dialogs/remote_printing/no_printers"_s, showWithoutPrinters},
};

} // namespace
} // namespace ol::sample
