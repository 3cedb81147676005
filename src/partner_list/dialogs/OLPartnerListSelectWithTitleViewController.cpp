#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"

#include "partner_list/dialogs/OLPartnerListSelectView.h"

namespace ol {

OLPartnerListSelectWithTitleViewController::OLPartnerListSelectWithTitleViewController(
    std::shared_ptr<OLPLSelectViewModel> dataSource,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory, const QString& title,
    bool searchEnabled, std::shared_ptr<OLPLContextMenuViewControllerFactory> plContextMenuViewControllerFactory,
    bool useMenuButtons)
    : buddySelectContentViewController(
        make<OLPartnerListSelectViewController>(std::move(dataSource), accountPictureLoaderFactory,
                                                std::move(plContextMenuViewControllerFactory), useMenuButtons))
    , selectTitle(title)
    , okButtonText(L10nGlobal::IDS_OK)
{
    buddySelectContentViewController->isSearchEnabled.set(searchEnabled);

    observeChanges(this, okButtonAsSingleCancelButton, [this](bool cancels) {
        if (cancels) {
            okButtonText.set(L10nGlobal::IDS_CANCEL);
            okButtonEnabled.set(true);
        }
    });
}

OLPartnerListSelectWithTitleViewController::~OLPartnerListSelectWithTitleViewController() = default;

QWidget* OLPartnerListSelectWithTitleViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListSelectWithTitleView>();
    return m_view->root;
}

void OLPartnerListSelectWithTitleViewController::viewDidLoad()
{
    embedSubview(m_view->buddySelectContentView, buddySelectContentViewController->view());
    buddySelectContentViewController->buddySelectContentViewDelegate = weakFrom(this);

    bindText(m_view->selectTitle, selectTitle);
    bindTextOrHide(m_view->infoText, infoText);
    bindTextOrHide(m_view->messageText, messageText);
    bindText(m_view->okButton, okButtonText);
    bindEnabled(m_view->okButton, okButtonEnabled);
    bindHidden(m_view->cancelButton, okButtonAsSingleCancelButton);
    setDialogButtons(m_view->okButton, m_view->cancelButton);
}

void OLPartnerListSelectWithTitleViewController::closeDialogOK()
{
    if (okButtonAsSingleCancelButton()) {
        closeDialogCancel();
        return;
    }

    // Closing may release this dialog.
    const auto picker = buddySelectContentViewController;
    if (!picker->validateSelection())
        return;
    OLPartnerListBaseViewController::closeDialogOK();
    picker->finishSelection();
}

OLPLItems OLPartnerListSelectWithTitleViewController::selectedItems() const
{
    return buddySelectContentViewController->selectedItems();
}

void OLPartnerListSelectWithTitleViewController::setInvalidSelectionCallback(Callback<void(quint64)> callback)
{
    buddySelectContentViewController->invalidSelectionCallback = std::move(callback);
}

void OLPartnerListSelectWithTitleViewController::setInviteHandler(Callback<void()> handler)
{
    Callback<void()> inviteAndCancel;
    if (handler) {
        inviteAndCancel = [handler, weak = weakFrom(this)] {
            handler();
            if (const auto dialog = weak.lock())
                dialog->closeDialogCancel();
        };
    }
    buddySelectContentViewController->inviteHandler.set(inviteAndCancel);
}

void OLPartnerListSelectWithTitleViewController::discoverNearbyOrvalink()
{
    buddySelectContentViewController->discoverNearbyOrvalink();
}

void OLPartnerListSelectWithTitleViewController::selectViewControllerChangedSelection(
    OLPartnerListSelectViewController&, const OLPLItems& items)
{
    if (!okButtonAsSingleCancelButton())
        okButtonEnabled.set(!items.empty());
}

void OLPartnerListSelectWithTitleViewController::selectViewControllerDidReceiveDoubleAction(
    OLPartnerListSelectViewController&)
{
    if (closeDialogOkayOnDoubleAction && !selectedItems().empty())
        closeDialogOK();
}

OLPartnerListDiscoverySelectViewController::OLPartnerListDiscoverySelectViewController(
    std::shared_ptr<OLPLDiscoveryViewModel> viewModel,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
    std::shared_ptr<OLPLContextMenuViewControllerFactory> plContextMenuViewControllerFactory)
    : OLPartnerListSelectWithTitleViewController(viewModel->selectTreeViewModel, accountPictureLoaderFactory,
                                                 L10nGlobal::IDS_NEARBY_TITLE, /*searchEnabled=*/true,
                                                 std::move(plContextMenuViewControllerFactory), /*useMenuButtons=*/true)
    , m_viewModel(std::move(viewModel))
{
}

} // namespace ol
