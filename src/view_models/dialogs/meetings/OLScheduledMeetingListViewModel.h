#pragma once

#include "foundation/ObservableList.h"
#include "view_models/dialogs/meetings/OLScheduledMeetingEditViewModel.h"
#include "view_models/ui_base/OLMailInvitationViewModel.h"

#include <memory>

namespace ol {

class OLScheduledMeeting {
public:
    virtual ~OLScheduledMeeting() = default;

    Observable<QDateTime> startDate;
    Observable<QString> meetingID;
    Observable<QString> subject;
    OLScheduledMeetingEditViewModelFactory editViewModelFactory;
};

class OLScheduledMeetingListViewModel {
public:
    using Meeting = std::shared_ptr<OLScheduledMeeting>;

    virtual ~OLScheduledMeetingListViewModel() = default;

    /// Calls `completionHandler` once the meeting has started.
    virtual void startScheduledMeeting(const Meeting& meeting, Callback<void()> completionHandler) = 0;
    virtual void deleteScheduledMeeting(const Meeting& meeting) = 0;
    virtual void inviteToScheduledMeeting(const Meeting& meeting,
                                          Callback<void(const OLMeetingInvitation&)> callback) = 0;

    ObservableList<Meeting> meetings;
};

struct OLScheduledMeetingViewModelFactory {
    /// The draft of a new meeting.
    Callback<std::shared_ptr<OLScheduledMeetingEditViewModel>()> newScheduleMeetingViewModel;
    Callback<std::shared_ptr<OLScheduledMeetingListViewModel>()> newMeetingListViewModel;
};

} // namespace ol
