#pragma once

#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/partner_list/dialogs/OLPLPropertiesViewModel.h"

namespace ol::sample {

/// Edits an entry. Only groups, contacts and computers have a form.
std::shared_ptr<OLPLPropertiesViewModel> propertiesViewModel(std::shared_ptr<SampleAccount> account, Entry entry);

/// Adds a group, a contact or a computer, in `group` unless the user chooses another.
/// A contact whose address is not at example.com has no account, and is invited.
std::shared_ptr<OLPLPropertiesViewModel> newEntryViewModel(std::shared_ptr<SampleAccount> account,
                                                           AccountEntry::Kind kind, Entry group = {});

/// Without an entry it serves only new computers.
OLPLPropertiesViewModelFactory propertiesViewModelFactory(std::shared_ptr<SampleAccount> account, Entry entry = {});

} // namespace ol::sample
