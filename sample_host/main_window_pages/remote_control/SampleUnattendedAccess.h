#pragma once

#include "foundation/MainQueue.h"
#include "foundation/Object.h"
#include "sample_host/partner_list/dialogs/SampleAssignLocalComputer.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowUnattendedAccessViewModel.h"

namespace ol::sample {

/// Share one among the pages, so that all show the same options.
class SampleUnattendedAccess : public Object, public OLMainWindowUnattendedAccessViewModel {
public:
    void enableStartWithSystem() override { setLater(startOnSystemState, true); }
    void disableStartWithSystem() override { setLater(startOnSystemState, false); }
    void enableEasyAccess() override { setLater(easyAccessState, true); }
    void disableEasyAccess() override { setLater(easyAccessState, false); }

    /// The account to assign this computer to. While it is empty, the user has to sign in to one.
    Observable<QString> signedInAccountName;

private:
    void didConstruct() override
    {
        startOnSystemState.set(true);
        assignLocalViewModelFactory = assignLocalComputerDataSourceFactory({
            .signedInAccountName = weakCallback(this, [this] { return signedInAccountName(); }),
            .didAssign = weakCallback(this, &SampleUnattendedAccess::didAssign),
        });
    }

    void didAssign(const QString& accountName)
    {
        assignedAccountName.set(accountName);
        assignAccountState.set(true);
    }

    void setLater(Observable<bool>& option, bool isOn)
    {
        dispatchAsync(this, [&option, isOn] { option.set(isOn); });
    }
};

} // namespace ol::sample
