#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QStringList>

namespace ol {

enum class OLRemotePrintingActionType { OpenDocument = 1, OpenSystemPrintingWindow = 2, PrintDocument = 3 };

/// A print job from the remote computer, waiting for the user to say what becomes of it.
class OLRemotePrintingPrintActionViewModel {
public:
    virtual ~OLRemotePrintingPrintActionViewModel() = default;

    /// The three `...State` flags follow.
    virtual void selectActionType(OLRemotePrintingActionType type) = 0;
    virtual void ok() = 0;
    virtual void cancel() = 0;

    Observable<QString> documentName;
    Observable<int> numberOfPages; ///< 0 when unknown.
    Observable<QStringList> printerNames;
    Observable<QString> selectedPrinterName;

    Observable<bool> printDocumentEnabled;
    Observable<bool> printDocumentState;
    Observable<bool> openSystemPrintingWindowEnabled;
    Observable<bool> openSystemPrintingWindowState;
    Observable<bool> openDocumentEnabled;
    Observable<bool> openDocumentState;
    Observable<bool> dontAskAgainInThisSession;

    /// Set by the user interface. The host calls it when it is done with the job, so that the next can be shown.
    Callback<void()> operationFinishedCallback;
};

} // namespace ol
