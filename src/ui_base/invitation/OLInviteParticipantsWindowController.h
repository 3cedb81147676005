#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "foundation/Callback.h"

#include <memory>

namespace ol {

class OLMailInvitationViewModel;

namespace ui {
struct OLInviteParticipantsWindow;
}

/// Lets the user edit an invitation and send it by mail.
class OLInviteParticipantsWindowController : public OLDialogWindowController {
public:
    using SMSInviteCallback = Callback<void(const std::shared_ptr<OLInviteParticipantsWindowController>&)>;

    /// With the callback the window also offers a text message. It stays open when that is chosen.
    explicit OLInviteParticipantsWindowController(std::shared_ptr<OLMailInvitationViewModel> mailInvitationViewModel,
                                                  SMSInviteCallback smsInviteCallback = {});
    ~OLInviteParticipantsWindowController() override;

protected:
    QWidget* loadWindow() override;
    void windowDidLoad() override;

private:
    void sendMail();

    std::shared_ptr<OLMailInvitationViewModel> m_viewModel;
    SMSInviteCallback m_smsInviteCallback;
    std::unique_ptr<ui::OLInviteParticipantsWindow> m_view;
};

} // namespace ol
