#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/OLPopover.h"
#include "view_models/dialogs/sms_invitation/OLSessionCodeInvitationViewModel.h"

#include <memory>

namespace ol {

/// Points the user to the invitation by text message. Make it the content and the delegate of a popover, which then
/// takes its colours and stays until it is closed.
class SMSPromotePopoverViewController final : public OLViewController, public OLPopoverDelegate {
public:
    explicit SMSPromotePopoverViewController(
        std::shared_ptr<OLSessionCodeInvitationViewModel> sessionCodeSMSInviteViewModel);

    /// A popover of that kind, not yet shown.
    static std::shared_ptr<OLPopover> newPopover(std::shared_ptr<OLSessionCodeInvitationViewModel> viewModel);

    void popoverWillShow(OLPopover& popover) override;

private:
    QWidget* loadView() override;
    void closeButtonPressed();

    const std::shared_ptr<OLSessionCodeInvitationViewModel> m_sessionCodeSMSInviteViewModel;
};

} // namespace ol
