#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "partner_list/outline/OLPartnerListOutlineViewController.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"

#include <memory>

namespace ol {

class OLPartnerListSelectViewController;

namespace ui {
struct OLPartnerListSelectView;
}

class OLPartnerListSelectViewControllerDelegate {
public:
    virtual ~OLPartnerListSelectViewControllerDelegate() = default;

    virtual void selectViewControllerChangedSelection(OLPartnerListSelectViewController&, const OLPLItems&) {}
    virtual void selectViewControllerDidReceiveDoubleAction(OLPartnerListSelectViewController&) {}
};

/// A list to pick partners or groups from, without margins. Whoever embeds it decides when the selection is final.
class OLPartnerListSelectViewController : public OLViewController, public OLPartnerListOutlineViewDelegate {
public:
    /// The data source must not be null.
    OLPartnerListSelectViewController(
        std::shared_ptr<OLPLSelectViewModel> dataSource,
        const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
        std::shared_ptr<OLPLContextMenuViewControllerFactory> plContextMenuViewControllerFactory = {},
        bool useMenuButtons = false);
    ~OLPartnerListSelectViewController() override;

    /// In row order.
    OLPLItems selectedItems() const;
    /// False, after telling `invalidSelectionCallback`, if more is selected than the data source allows.
    /// Without that callback every selection is valid.
    bool validateSelection();
    /// Hands the selected items to the data source.
    void finishSelection();
    void discoverNearbyOrvalink();

    const std::shared_ptr<OLPLSelectViewModel> selectDataSource;
    const std::shared_ptr<OLPartnerListOutlineViewController> buddyOutlineViewController;

    std::weak_ptr<OLPartnerListSelectViewControllerDelegate> buddySelectContentViewDelegate;
    /// Gets the number of items over the limit.
    Callback<void(quint64 excess)> invalidSelectionCallback;

    Observable<bool> isSearchEnabled;
    Observable<bool> discoveryHidden;
    /// The button to invite someone by mail shows while there is a handler.
    Observable<Callback<void()>> inviteHandler;
    bool inviteHidden() const { return !inviteHandler(); }

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void outlineViewDidReceiveDoubleAction() override;
    void outlineViewDidSelectItems(const OLPLItems& items) override;
    void invite();

    std::unique_ptr<ui::OLPartnerListSelectView> m_view;
};

} // namespace ol
