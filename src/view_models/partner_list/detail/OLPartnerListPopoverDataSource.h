#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/detail/OLPLAttributesViewModel.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverConnectionDataSource.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverGeneralDataSource.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverMenuDataSource.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverTickoraViewModel.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"
#include "view_models/shell_services/OLToastViewModel.h"

#include <memory>

namespace ol {

/// How a connection to the item is getting on.
class OLPLConnectionStateViewModel : public OLToastViewModel {
public:
    Observable<bool> hide;
};

/// One item, or a selection of items, as the popover and the detail pane show it.
/// The parts are set before it is handed over. All but the general one may be null.
class OLPartnerListPopoverDataSource {
public:
    virtual ~OLPartnerListPopoverDataSource() = default;

    std::shared_ptr<OLPartnerListPopoverGeneralDataSource> generalDataSource;
    std::shared_ptr<OLPartnerListPopoverConnectionDataSource> connectionDataSource;
    std::shared_ptr<OLPartnerListPopoverMenuDataSource> menuDataSource;
    std::shared_ptr<OLPartnerListPopoverTickoraViewModel> tickoraViewModel;
    std::shared_ptr<OLPLAttributesViewModel> attributesViewModel;
    Observable<std::shared_ptr<OLPLConnectionStateViewModel>> connectionStateViewModel;
};

// These give null when there is nothing to show. The callback, which may be empty, starts renaming the item's row.

struct OLPLDetailViewModelFactory {
    using DataSource = std::shared_ptr<OLPartnerListPopoverDataSource>;

    Callback<DataSource(const std::shared_ptr<OLPLItemViewModel>&, Callback<void()> editSelectedItemCallback)>
        newDetailViewModelForItem;
    Callback<DataSource(const OLPLItems&)> newDetailViewModelForItems;
};

struct OLPLPopoverViewModelFactory {
    using DataSource = std::shared_ptr<OLPartnerListPopoverDataSource>;

    Callback<DataSource(const std::shared_ptr<OLPLItemViewModel>&, Callback<void()> editSelectedItemCallback)>
        newPLPopoverViewModelWithItem;
    Callback<DataSource(const OLPLItems&)> newPLPopoverViewModelWithItems;
};

/// May be left empty: a popover takes its menu from its own data source.
struct OLPLPopoverMenuViewModelFactory {
    Callback<std::shared_ptr<OLPartnerListPopoverMenuDataSource>(const std::shared_ptr<OLPLItemViewModel>&)>
        newPLPopoverMenuViewModelWithItem;
};

} // namespace ol
