#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "dialogs/sms_invitation/OLCountryCodePicker.h"
#include "dialogs/sms_invitation/OLSMSInviteParticipantsPhoneNumberFormatter.h"
#include "view_models/dialogs/sms_invitation/OLSMSInvitationViewModel.h"

#include <QIcon>

#include <memory>

namespace ol {

class OLMessageBoxFactory;

namespace ui {
struct OLSMSInviteParticipantsWindow;
}

/// Sends an invitation to a service case as a text message. Run it modally or as a sheet.
class OLSMSInviteParticipantsWindowController final : public OLDialogWindowController {
public:
    /// `logo` may be null. `closeWindowCallback` runs after the dialog has ended with OK, never after a cancel.
    OLSMSInviteParticipantsWindowController(std::shared_ptr<OLSMSInvitationViewModel> smsInvitationViewModel,
                                            QIcon logo, QString messageText,
                                            std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                            Callback<void()> closeWindowCallback = {});
    ~OLSMSInviteParticipantsWindowController() override;

    void sendSMSInviteAction();
    /// Ends the dialog with OK and runs the close callback.
    void finishInvitation();

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;

    OLSMSInviteParticipantsPhoneNumberFormatter formatter() const;
    void showRecipient(const QString& number);
    void phoneNumberWasEdited(const QString& text);
    void phoneNumberDidEndEditing();
    void chooseCountryCode();
    void sendDidEnd(const OLSMSInvitationViewModel::SendResult& result);

    const std::shared_ptr<OLSMSInvitationViewModel> m_smsInvitationViewModel;
    const QIcon m_logo;
    const QString m_messageText;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const Callback<void()> m_closeWindowCallback;
    OLCountryCodePicker m_countryCodePicker;
    Observable<bool> m_isSending;
    std::unique_ptr<ui::OLSMSInviteParticipantsWindow> m_view;
};

} // namespace ol
