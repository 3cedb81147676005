#pragma once

#include "partner_list/detail/ItemPaneViewController.h"

#include <memory>

namespace ol {

class OLPopover;

/// The content of an item's popover: the header, at most one extension, and the table of actions.
class OLPartnerListPopoverViewController : public ItemPaneViewController {
public:
    using ItemPaneViewController::ItemPaneViewController;

    void closePopover();

    std::weak_ptr<OLPopover> popover;

protected:
    QWidget* loadView() override;
    void viewDidAppear() override;

private:
    std::shared_ptr<OLPartnerListPopoverHeaderBaseViewController> createHeader(const Callback<void()>& close) const;
    std::shared_ptr<OLPartnerListPopoverExtension> createExtension() const;
};

} // namespace ol
