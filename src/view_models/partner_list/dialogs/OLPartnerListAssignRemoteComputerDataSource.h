#pragma once

#include "foundation/Observable.h"

#include <QString>

namespace ol {

/// Ties another computer to the user's account, for which its password is needed.
class OLPartnerListAssignRemoteComputerDataSource {
public:
    virtual ~OLPartnerListAssignRemoteComputerDataSource() = default;

    /// Answers by setting `errorMessage` or `isFinished`.
    virtual void requestAssignWithPassword(const QString& password) = 0;

    /// Empty while nothing is wrong.
    Observable<QString> errorMessage;
    Observable<bool> isFinished;
};

} // namespace ol
