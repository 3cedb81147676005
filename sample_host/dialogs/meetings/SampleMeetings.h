#pragma once

#include "foundation/Object.h"
#include "view_models/dialogs/meetings/OLConferenceCallViewModel.h"
#include "view_models/dialogs/meetings/OLScheduledMeetingListViewModel.h"

namespace ol::sample {

/// The user's calendar of meetings, in memory. A committed draft shows up in it.
class SampleScheduledMeetings : public Object, public OLScheduledMeetingListViewModel {
public:
    /// Its list is this object.
    OLScheduledMeetingViewModelFactory factory();

    /// Announces the meeting in a desktop notification.
    void startScheduledMeeting(const Meeting& meeting, Callback<void()> completionHandler) override;
    void deleteScheduledMeeting(const Meeting& meeting) override;
    void inviteToScheduledMeeting(const Meeting& meeting, Callback<void(const OLMeetingInvitation&)> callback) override;

private:
    class StoredMeeting;
    class Draft;

    void didConstruct() override;
    std::shared_ptr<StoredMeeting> newMeeting();

    int m_nextNumber = 214;
};

/// Over a calendar of its own.
OLScheduledMeetingViewModelFactory scheduledMeetingViewModelFactory();

/// The numbers arrive on a later turn of the event loop.
class SampleConferenceCallViewModel : public Object, public OLConferenceCallViewModel {
public:
    void composeInvitation(const Callback<void(const QString&, const QString&)>& callback) override;

private:
    void didConstruct() override;
};

OLConferenceCallViewModelFactory conferenceCallViewModelFactory();

} // namespace ol::sample
