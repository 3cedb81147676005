#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"
#include "foundation/Observable.h"
#include "view_models/dialogs/meetings/OLConferenceCallViewModel.h"
#include "view_models/dialogs/meetings/OLScheduledMeetingListViewModel.h"
#include "view_models/main_window_pages/meeting/OLMainWindowMeetingJoinViewModel.h"
#include "view_models/ui_base/OLMailInvitationViewModel.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace ol {

/// The meetings that the user starts.
class OLMainWindowMeetingHostViewModel {
public:
    using Completion = Callback<void(const std::optional<Error>&)>;

    virtual ~OLMainWindowMeetingHostViewModel() = default;

    virtual void startPresentationMeeting(Completion completion) = 0;
    virtual void startVideoChat(Completion completion) = 0;

    Observable<bool> isAccountLoggedIn;
    /// Whether a meeting can be started now.
    Observable<bool> hostMeetingsEnabled;
    /// Whether meetings can be scheduled and listed.
    Observable<bool> configMeetingsEnabled;
    Observable<bool> phoneConferenceEnabled;
};

struct OLMainWindowMeetingHostViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowMeetingHostViewModel>()> newMainWindowMeetingHostViewModel;
};

/// The identifiers of the meetings that the user has joined lately.
class OLMRUMeetingViewModel {
public:
    virtual ~OLMRUMeetingViewModel() = default;

    virtual void removeAllEntries() = 0;

    /// The first one fills the identifier's field.
    Observable<QStringList> itemList;
};

struct OLMRUMeetingViewModelFactory {
    Callback<std::shared_ptr<OLMRUMeetingViewModel>()> newMRUMeetingViewModel;
};

struct OLMainWindowMeetingViewModelComposition {
    OLMainWindowMeetingHostViewModelFactory hostMeetingViewModelFactory;
    OLMainWindowMeetingJoinViewModelFactory joinMeetingViewModelFactory;
    OLMRUMeetingViewModelFactory mruMeetingViewModelFactory;
    OLConferenceCallViewModelFactory conferenceCallViewModelFactory;
    OLScheduledMeetingViewModelFactory scheduledMeetingViewModelFactory;
    OLMailInvitationViewModelFactory mailInvitationViewModelFactory;
};

} // namespace ol
