#pragma once

#include "foundation/Error.h"
#include "view_models/dialogs/sms_invitation/OLSMSInvitationViewModel.h"

#include <memory>

namespace ol {

class OLSMSInviteParticipantsWindowController;

/// The texts of `error`, with the ways out of it. They act on the window only while that still exists.
Error recoverableError(const SMSInvitationError& error, std::shared_ptr<OLSMSInvitationViewModel> viewModel,
                       std::weak_ptr<OLSMSInviteParticipantsWindowController> windowController);

} // namespace ol
