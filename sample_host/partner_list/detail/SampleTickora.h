#pragma once

#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverTickoraViewModel.h"

#include <memory>

namespace ol::sample {

/// Keeps tickets in the entry, and has two small windows of its own for them.
std::shared_ptr<OLPartnerListPopoverTickoraViewModel> tickoraViewModel(Entry entry, bool available);

} // namespace ol::sample
