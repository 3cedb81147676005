#pragma once

#include "partner_list/dialogs/OLPartnerListBaseViewController.h"
#include "partner_list/dialogs/OLPartnerListSelectViewController.h"

#include <memory>

namespace ol {

namespace ui {
struct OLPartnerListSelectWithTitleView;
}

/// The picker as a dialog, for a window, a sheet or a popover. OK closes it and then gives the data source the choice.
class OLPartnerListSelectWithTitleViewController : public OLPartnerListBaseViewController,
                                                   public OLPartnerListSelectViewControllerDelegate {
public:
    /// The data source must not be null.
    OLPartnerListSelectWithTitleViewController(
        std::shared_ptr<OLPLSelectViewModel> dataSource,
        const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory, const QString& title,
        bool searchEnabled,
        std::shared_ptr<OLPLContextMenuViewControllerFactory> plContextMenuViewControllerFactory = {},
        bool useMenuButtons = false);
    ~OLPartnerListSelectWithTitleViewController() override;

    void closeDialogOK() override;

    OLPLItems selectedItems() const;
    /// Gets the number of items over the limit. Without it the limit does not count.
    void setInvalidSelectionCallback(Callback<void(quint64 excess)> callback);
    /// Shows a button that runs the handler and then cancels the dialog. An empty handler hides it.
    void setInviteHandler(Callback<void()> handler);
    void discoverNearbyOrvalink();

    const std::shared_ptr<OLPartnerListSelectViewController> buddySelectContentViewController;

    Observable<QString> selectTitle;
    /// Above the list, unless empty.
    Observable<QString> infoText;
    /// Below the list, unless empty.
    Observable<QString> messageText;
    Observable<QString> okButtonText;
    /// Follows the selection from its first change on.
    Observable<bool> okButtonEnabled;
    /// Leaves one button, which reads "Cancel" and does that.
    Observable<bool> okButtonAsSingleCancelButton;
    bool closeDialogOkayOnDoubleAction = false;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void selectViewControllerChangedSelection(OLPartnerListSelectViewController&, const OLPLItems& items) override;
    void selectViewControllerDidReceiveDoubleAction(OLPartnerListSelectViewController&) override;

    std::unique_ptr<ui::OLPartnerListSelectWithTitleView> m_view;
};

/// The picker for devices found nearby. Its creator starts the search, and gives it a view model with a tree.
class OLPartnerListDiscoverySelectViewController : public OLPartnerListSelectWithTitleViewController {
public:
    OLPartnerListDiscoverySelectViewController(
        std::shared_ptr<OLPLDiscoveryViewModel> viewModel,
        const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
        std::shared_ptr<OLPLContextMenuViewControllerFactory> plContextMenuViewControllerFactory);

private:
    const std::shared_ptr<OLPLDiscoveryViewModel> m_viewModel;
};

} // namespace ol
