#pragma once

#include "core_ui/controllers/SecondaryWindows.h"
#include "ui_base/invitation/OLInviteParticipantsWindowController.h"

#include <memory>

namespace ol {

/// Opens the invitation in a window that keeps itself alive. Null opens nothing.
inline void showMailInvitation(std::shared_ptr<OLMailInvitationViewModel> invitation)
{
    if (!invitation)
        return;
    const auto controller = make<OLInviteParticipantsWindowController>(std::move(invitation));
    showUntilClosed(controller);
}

} // namespace ol
