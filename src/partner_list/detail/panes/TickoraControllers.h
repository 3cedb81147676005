#pragma once

#include "partner_list/detail/panes/OLPartnerListPopoverExtension.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"

#include <memory>

namespace ol {

/// Leads to an item's tickets.
class OLPartnerListPopoverTickoraController : public OLPartnerListPopoverExtension {
public:
    explicit OLPartnerListPopoverTickoraController(const OLPartnerListPopoverDataSource& popupDataSource);

protected:
    QWidget* loadView() override;

private:
    const std::shared_ptr<OLPartnerListPopoverTickoraViewModel> m_tickoraViewModel;
};

/// Takes that pane's place for an account without the product.
class OLPartnerListPopoverTickoraGetStartedController : public OLPartnerListPopoverExtension {
public:
    explicit OLPartnerListPopoverTickoraGetStartedController(const OLPartnerListPopoverDataSource& popupDataSource);

protected:
    QWidget* loadView() override;

private:
    const std::shared_ptr<OLPartnerListPopoverTickoraViewModel> m_tickoraViewModel;
};

/// Whichever of the two applies; null without a view model for them.
std::shared_ptr<OLPartnerListPopoverExtension> newTickoraPane(const OLPartnerListPopoverDataSource& dataSource);

} // namespace ol
