#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/OLPopover.h"
#include "view_models/dialogs/sms_invitation/OLSessionCodeInvitationViewModel.h"

#include <memory>

namespace ol {

/// Points the user to the invitation by text message. As a popover's delegate it gives that its colours.
class SMSPromotePopoverViewController final : public OLViewController, public OLPopoverDelegate {
public:
    explicit SMSPromotePopoverViewController(
        std::shared_ptr<OLSessionCodeInvitationViewModel> sessionCodeSMSInviteViewModel);

    /// A popover with this content and delegate, not yet shown. It stays until it is closed.
    static std::shared_ptr<OLPopover> newPopover(std::shared_ptr<OLSessionCodeInvitationViewModel> viewModel);

    void popoverWillShow(OLPopover& popover) override;

private:
    QWidget* loadView() override;
    void closeButtonPressed();

    const std::shared_ptr<OLSessionCodeInvitationViewModel> m_sessionCodeSMSInviteViewModel;
};

} // namespace ol
