#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/dialogs/OLPartnerListAssignLocalComputerDataSource.h"

#include <memory>

namespace ol {

/// The options that keep this computer reachable while nobody is at it.
class OLMainWindowUnattendedAccessViewModel {
public:
    virtual ~OLMainWindowUnattendedAccessViewModel() = default;

    virtual void enableStartWithSystem() = 0;
    virtual void disableStartWithSystem() = 0;
    virtual void enableEasyAccess() = 0;
    virtual void disableEasyAccess() = 0;

    /// What the two check boxes show. Writing these changes no setting; the commands above do.
    Observable<bool> startOnSystemState;
    Observable<bool> easyAccessState;

    /// Whether this computer is assigned to an account.
    Observable<bool> assignAccountState;
    Observable<QString> assignedAccountName;
    Observable<int> easyAccessManagerCount;

    /// False locks both options.
    Observable<bool> isModificationPermitted{true};
    /// Whether a computer that is not assigned yet may be, which easy access needs.
    Observable<bool> assignAccountEnabled{true};
    /// Whether easy access is offered at all.
    Observable<bool> easyAccessEnabled{true};
    Observable<bool> canChangeEasyAccess{true};

    OLPartnerListAssignLocalComputerDataSourceFactory assignLocalViewModelFactory;
};

struct OLMainWindowUnattendedAccessViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowUnattendedAccessViewModel>()> newMainWindowUnattendedAccessViewModel;
};

} // namespace ol
