#pragma once

#include "ui_base/invitation/OLInvitationSelectViewControllerFactory.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLMessageBoxFactory;
class OLPartnerListSelectWithTitleViewController;

/// Makes the pickers with which the user invites people from the partner list.
class OLInvitationPLSelectViewControllerFactory final : public OLInvitationSelectViewControllerFactory {
public:
    OLInvitationPLSelectViewControllerFactory(
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory, OLPLSelectViewModelFactory plSelectViewModelFactory);

    std::shared_ptr<OLViewController> viewControllerForCallInvitation(IdsCallback callback,
                                                                      Callback<void()> sendMailCallback,
                                                                      OLPopover* popover) override;
    std::shared_ptr<OLViewController> viewControllerForChatInvitation(IdsCallback callback,
                                                                      const Ids& excludedIds) override;
    std::shared_ptr<OLViewController> viewControllerForMeetingInvitation(IdsCallback callback,
                                                                         Callback<void()> sendMailCallback,
                                                                         OLPopover* popover) override;
    std::shared_ptr<OLViewController> viewControllerForRemoteControlInvitation(ItemsCallback callback,
                                                                               const Ids& excludedKestridIds) override;
    std::shared_ptr<OLViewController> viewControllerForSendFile(ItemsCallback callback, int numberOfFiles) override;

private:
    /// Null without a view model.
    std::shared_ptr<OLPartnerListSelectWithTitleViewController>
    newPicker(std::shared_ptr<OLPLSelectViewModel> viewModel, const QString& title) const;

    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const OLPLSelectViewModelFactory m_plSelectViewModelFactory;
};

} // namespace ol
