#pragma once

#include "foundation/Object.h"
#include "view_models/dialogs/sms_invitation/OLSMSInvitationViewModel.h"
#include "view_models/dialogs/sms_invitation/OLSessionCodeInvitationViewModel.h"

namespace ol::sample {

/// A number that is too short is refused. One that ends in 000 fails, in 888 meets the soft limit and in 999 the hard
/// one.
class SampleSMSInvitationViewModel : public Object, public OLSMSInvitationViewModel {
public:
    SampleSMSInvitationViewModel(const QString& identifier, OLPListServiceCaseTypes type);

    void sendInvite(const QString& messageText, Callback<void(const SendResult&)> completionHandler) override;
    /// Announces the session in a desktop notification.
    void connectToSession() override;
    void updateCountryCodeWithCountry(const OLCountryCodePickerItem& country) override;
};

OLSMSInvitationViewModelFactory smsInvitationViewModelFactory();
OLSessionCodeInvitationViewModelFactory sessionCodeInvitationViewModelFactory();

} // namespace ol::sample
