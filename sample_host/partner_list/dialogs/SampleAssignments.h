#pragma once

#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/partner_list/dialogs/OLPLAssignServiceCaseViewModel.h"
#include "view_models/partner_list/dialogs/OLPartnerListAssignRemoteComputerDataSource.h"
#include "view_models/partner_list/dialogs/OLPartnerListShareDataSource.h"

namespace ol::sample {

/// Shares a group with the account's contacts.
std::shared_ptr<OLPartnerListShareDataSource> shareDataSource(std::shared_ptr<SampleAccount> account, Entry group);

/// Moves the case to a group, and gives it to the first colleague who may change that group, else to the user.
std::shared_ptr<OLPLAssignServiceCaseViewModel> assignServiceCaseViewModel(std::shared_ptr<SampleAccount> account,
                                                                           Entry serviceCase);

/// Takes any password of six characters or more.
std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource> assignRemoteComputerDataSource(Entry computer);

} // namespace ol::sample
