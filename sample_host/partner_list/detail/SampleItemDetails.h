#pragma once

#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"

#include <memory>

namespace ol::sample {

struct DetailOptions {
    /// Without the product, a computer's pane says how to get it.
    bool hasTickora = true;
    /// Whether the user may manage the custom attributes.
    bool managesAttributes = true;
    /// Starts renaming the item's row. Without it a group cannot be renamed.
    Callback<void()> editSelectedItem;
};

/// Shows one or several of the account's entries. Null for none.
std::shared_ptr<OLPartnerListPopoverDataSource> itemDataSource(const std::shared_ptr<SampleAccount>& account,
                                                               const QList<Entry>& entries,
                                                               const DetailOptions& options = {});

OLPLDetailViewModelFactory detailViewModelFactory(const std::shared_ptr<SampleAccount>& account);
OLPLPopoverViewModelFactory popoverViewModelFactory(const std::shared_ptr<SampleAccount>& account);

} // namespace ol::sample
