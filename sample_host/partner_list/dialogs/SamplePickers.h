#pragma once

#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/partner_list/account/SampleTree.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"

namespace ol::sample {

/// Picks among what `options` shows of the account.
std::shared_ptr<OLPLSelectViewModel> selectViewModel(std::shared_ptr<SampleAccount> account, TreeOptions options,
                                                     OLPLSelectViewModelFactory::ItemsCallback finished);

/// Picks one group that the user may change.
std::shared_ptr<OLPLSelectViewModel> groupSelectViewModel(std::shared_ptr<SampleAccount> account,
                                                          Callback<void(const Entry& group)> finished);

/// Picks one of the two computers at which every contact is signed in.
std::shared_ptr<OLPLSelectViewModel> machineSelectViewModel(const Entry& contact,
                                                            Callback<void(const Entry& computer)> finished);

OLPLSelectViewModelFactory selectViewModelFactory(const std::shared_ptr<SampleAccount>& account);

/// Finds the account's nearby computers, and makes the chosen ones its own.
OLPLDiscoveryViewModelFactory discoveryViewModelFactory(std::shared_ptr<SampleAccount> account);

} // namespace ol::sample
