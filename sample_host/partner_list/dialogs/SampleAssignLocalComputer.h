#pragma once

#include "view_models/partner_list/dialogs/OLPartnerListAssignLocalComputerDataSource.h"

namespace ol::sample {

struct AssignLocalOptions {
    /// Asked when a dialog opens. Empty makes the user sign in.
    Reader<QString> signedInAccountName;
    /// Gets the account that this computer now belongs to.
    Callback<void(const QString& accountName)> didAssign;
};

OLPartnerListAssignLocalComputerDataSourceFactory assignLocalComputerDataSourceFactory(AssignLocalOptions options = {});

} // namespace ol::sample
