#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/dialogs/sms_invitation/OLCountryCodePickerItem.h"
#include "view_models/partner_list/dialogs/OLPListServiceCaseTypes.h"

#include <QStringList>

#include <memory>
#include <tl/expected.hpp>

namespace ol {

enum class SMSInvitationErrorCode {
    SendFailed = 0,
    HardLimitReached = 1, ///< The message was not sent.
    SoftLimitReached = 2, ///< The session can go ahead.
    InvalidNumberFormat = 3,
};

struct SMSInvitationError {
    SMSInvitationErrorCode code = SMSInvitationErrorCode::SendFailed;
    OLPListServiceCaseTypes serviceCaseType = OLPListServiceCaseTypes::RemoteControl;
};

/// An invitation to a service case, by text message.
class OLSMSInvitationViewModel {
public:
    using SendResult = tl::expected<void, SMSInvitationError>;

    virtual ~OLSMSInvitationViewModel() = default;

    /// Sends to `recipientText`.
    virtual void sendInvite(const QString& messageText, Callback<void(const SendResult&)> completionHandler) = 0;
    virtual void connectToSession() = 0;
    virtual void updateCountryCodeWithCountry(const OLCountryCodePickerItem& country) = 0;

    /// The whole number: a plus sign and digits.
    Observable<QString> recipientText;
    Observable<QString> serviceCaseID;
    Observable<OLPListServiceCaseTypes> serviceCaseType;
    Observable<bool> sendEnabled;
    Observable<QString> countryIsoCode;
    Observable<QString> countryCode;
    Observable<QList<OLCountryCodePickerItem>> countries;
    /// The first that a number begins with counts, so list the longer ones first.
    Observable<QStringList> countryCodes;
};

struct OLSMSInvitationViewModelFactory {
    Callback<std::shared_ptr<OLSMSInvitationViewModel>(const QString& serviceCaseID,
                                                       OLPListServiceCaseTypes serviceCaseType)>
        newSMSInvitationViewModelWithServiceCaseID;
};

} // namespace ol
