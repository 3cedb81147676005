#pragma once

#include "foundation/Observable.h"

#include <QString>

namespace ol {

/// A long operation that has a window of its own.
class OLFileTransferProgressWindowViewModel {
public:
    virtual ~OLFileTransferProgressWindowViewModel() = default;

    /// The user has confirmed already.
    virtual void cancelTransfer() = 0;

    Observable<QString> title;
    Observable<QString> statusText;
    /// From 0 to 1.
    Observable<double> progress;
};

} // namespace ol
