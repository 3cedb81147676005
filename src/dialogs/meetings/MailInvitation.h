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
    showUntilClosed(make<OLInviteParticipantsWindowController>(std::move(invitation)));
}

} // namespace ol
