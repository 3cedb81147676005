/*
 * Plays a print job whose result is only a sentence. selectActionType() records the choice in
 * three state flags, ok() reads them to word the outcome, and both ok() and cancel() end in
 * finish(), which reports through respond().
 */
#include "sample_host/dialogs/remote_printing/SamplePrintAction.h"

#include "sample_host/support/Answers.h"

namespace ol::sample {

SamplePrintAction::SamplePrintAction(const QString& document, int pages)
{
    documentName.set(document);
    numberOfPages.set(pages);
    printerNames.set({u"Office laser, second floor"_s, u"Label printer"_s});
    // This needs the list set above, since first() must not be called on an empty one.
    selectedPrinterName.set(printerNames().first());
    // All three actions start enabled, with printing as the selected one.
    for (Observable<bool>* flag :
         {&printDocumentEnabled, &openSystemPrintingWindowEnabled, &openDocumentEnabled, &printDocumentState})
        flag->set(true);
}

void SamplePrintAction::selectActionType(OLRemotePrintingActionType type)
{
    // Comparing for each flag clears the previous choice as it sets the new one, so two are never
    // left on together.
    printDocumentState.set(type == OLRemotePrintingActionType::PrintDocument);
    openSystemPrintingWindowState.set(type == OLRemotePrintingActionType::OpenSystemPrintingWindow);
    openDocumentState.set(type == OLRemotePrintingActionType::OpenDocument);
}

void SamplePrintAction::ok()
{
    if (printDocumentState())
        finish(u"Printed %1 on %2"_s.arg(documentName(), selectedPrinterName()));
    else if (openDocumentState())
        finish(u"Opened %1"_s.arg(documentName()));
    else
        finish(u"Passed %1 to the print settings"_s.arg(documentName()));
}

void SamplePrintAction::cancel()
{
    finish(u"Discarded %1"_s.arg(documentName()));
}

void SamplePrintAction::finish(const QString& outcome)
{
    // The sheet lets go of the job as it closes.
    respond([self = sharedFrom(this), outcome] {
        // The owner hears the outcome before the window is told that the operation is over. The
        // captured self keeps the job alive through both calls.
        self->didFinish(outcome);
        self->operationFinishedCallback();
    });
}

} // namespace ol::sample
