#pragma once

#include "view_models/partner_list/dialogs/OLPartnerListAssignLocalComputerDataSource.h"

namespace ol::sample {

struct AssignLocalOptions {
    /// Asked when a dialog opens. Empty makes the user sign in.
    Reader<QString> signedInAccountName;
    /// Gets the account that this computer now belongs to.
    Callback<void(const QString& accountName)> didAssign;
};

/// Signing in goes as it does with `SampleAccountLoginViewModel`: the address decides what is asked for next.
OLPartnerListAssignLocalComputerDataSourceFactory assignLocalComputerDataSourceFactory(AssignLocalOptions options = {});

} // namespace ol::sample
