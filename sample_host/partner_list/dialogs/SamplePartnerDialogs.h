#pragma once

#include "partner_list/dialogs/OLPLUtils.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "ui_base/invitation/OLInvitationSelectViewControllerFactory.h"

namespace ol::sample {

/// The library's own dialogs, with the sample's pictures, message boxes and invitations.
std::shared_ptr<OLPLUtils>
plUtils(std::shared_ptr<OLPLSelectionMediator> mediator = std::make_shared<OLPLSelectionMediator>());

/// The library's own invitation pickers, over the account.
std::shared_ptr<OLInvitationSelectViewControllerFactory>
invitationSelectViewControllerFactory(const std::shared_ptr<SampleAccount>& account);

} // namespace ol::sample
