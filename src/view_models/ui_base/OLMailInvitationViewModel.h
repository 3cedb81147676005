#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace ol {

/// An invitation that the user can edit before it goes out by mail.
class OLMailInvitationViewModel {
public:
    virtual ~OLMailInvitationViewModel() = default;

    /// Hands the subject and the text, as they now stand, to the mail program.
    virtual void sendMail() = 0;

    /// The window's title.
    Observable<QString> caption;
    Observable<QString> subject;
    Observable<QString> text;
};

struct OLMeetingInvitation {
    QString meetingId;
    QString meetingPassword;
    QString meetingPasswordHash;
    QString subject;
    QDateTime start;
    QDateTime end;
    /// How to dial in; empty for a meeting without a conference call.
    QString confcall;
};

struct OLServiceCaseInvitation {
    QString promptaidId;
    QString customerEmail;
    QString caption;
    QString defaultSubject;
    QString defaultText;
    /// The address that joins the case, with two placeholders for the host to fill.
    QString sessionCodeFormatP2;
};

/// Each gives null when there is nothing to invite to.
struct OLMailInvitationViewModelFactory {
    using Invitation = std::shared_ptr<OLMailInvitationViewModel>;

    Callback<Invitation()> newTellAFriendViewModel;
    Callback<Invitation()> newRemoteControlInvitationViewModel;
    Callback<Invitation(const OLMeetingInvitation&)> newMeetingInvitationViewModelWithMeetingId;
    Callback<Invitation(const OLServiceCaseInvitation&)> newServiceCaseInvitationViewModelWithPromptaidId;
    Callback<Invitation(const QString& callSubject, const QString& confcall)>
        newConferenceCallInvitationViewModelWithCallSubject;
};

} // namespace ol
