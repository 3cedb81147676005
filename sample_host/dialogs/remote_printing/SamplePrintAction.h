#pragma once

#include "foundation/Object.h"
#include "view_models/dialogs/remote_printing/OLRemotePrintingPrintActionViewModel.h"

namespace ol::sample {

/// A print job on a computer with two printers. Create it with `make()`.
class SamplePrintAction : public Object, public OLRemotePrintingPrintActionViewModel {
public:
    SamplePrintAction(const QString& document, int pages);

    void selectActionType(OLRemotePrintingActionType type) override;
    void ok() override;
    void cancel() override;

    /// Says what became of the job, on a later turn.
    Callback<void(const QString& outcome)> didFinish;

private:
    void finish(const QString& outcome);
};

} // namespace ol::sample
