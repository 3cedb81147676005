#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QColor>
#include <QString>

namespace ol {

enum class OLFileTransferOperationType { Other = 0, Download = 1, Upload = 2 };

/// One operation in the transfer queue.
class OLFileTransferQueueCardViewModel {
public:
    virtual ~OLFileTransferQueueCardViewModel() = default;

    /// `confirmationCallback` asks the user, and returns when they have answered. It need not be called.
    virtual void cancelTransfer(Callback<bool()> confirmationCallback) = 0;
    /// The user has cleared this finished operation away.
    virtual void clearQueueCard() = 0;

    quint64 operationId = 0;
    OLFileTransferOperationType operationType = OLFileTransferOperationType::Other;
    Observable<QString> title;
    Observable<QString> statusText;
    /// From 0 to 1.
    Observable<double> progress;
    /// An invalid colour leaves the border as it is.
    Observable<QColor> borderColor;
    Observable<bool> operationFinished;

    /// Set by the user interface: takes the card out of the queue.
    Callback<void()> closeCallback;
};

} // namespace ol
