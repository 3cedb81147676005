#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/shell_services/OLMainWindowMeetingJoinError.h"

#include <QString>

#include <memory>

namespace ol {

class OLMainWindowMeetingJoinViewModel {
public:
    virtual ~OLMainWindowMeetingJoinViewModel() = default;

    /// The identifier comes as it was typed. Answers on the main thread.
    virtual void joinMeeting(const QString& meetingId, const QString& password,
                             Callback<void(const OLMainWindowMeetingJoinResult&)> completionHandler) = 0;

    Observable<bool> joinMeetingEnabled;
    /// While empty, the button reads "Join".
    Observable<QString> joinButtonLabel;
    /// What stands in the identifier's field.
    Observable<QString> meetingId;
    /// The name that the other participants see.
    Observable<QString> participantName;
};

struct OLMainWindowMeetingJoinViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowMeetingJoinViewModel>()> newMainWindowMeetingJoinViewModel;
};

} // namespace ol
