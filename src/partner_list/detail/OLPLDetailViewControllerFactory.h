#pragma once

#include "foundation/Callback.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLPLSelectionMediator;
class OLPLUtils;
class OLViewController;

/// Makes the pane that stands beside the outline: a new one for each selection.
class OLPLDetailViewControllerFactory {
public:
    virtual ~OLPLDetailViewControllerFactory() = default;

    /// Null for an empty selection, and for one that the host has nothing to show for. The view has margins of its
    /// own, and scrolls. The callback starts renaming the selected row.
    virtual std::shared_ptr<OLViewController>
    newPLDetailViewControllerWithSelectedItems(const OLPLItems& items, Callback<void()> editSelectedItemCallback) = 0;
};

class OLPLDetailViewControllerFactoryImpl : public OLPLDetailViewControllerFactory {
public:
    OLPLDetailViewControllerFactoryImpl(OLPLDetailViewModelFactory viewModelFactory,
                                        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                                        std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
                                        std::shared_ptr<OLPLUtils> plUtils);

    std::shared_ptr<OLViewController>
    newPLDetailViewControllerWithSelectedItems(const OLPLItems& items,
                                               Callback<void()> editSelectedItemCallback) override;

private:
    const OLPLDetailViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
    const std::shared_ptr<OLPLUtils> m_plUtils;
};

} // namespace ol
