#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLMainWindowMeetingJoinViewModel;

class OLAutoJoinMeetingDelegate {
public:
    virtual ~OLAutoJoinMeetingDelegate() = default;

    virtual void joinWithMeetingId(const QString& meetingId, const std::optional<QString>& meetingPassword) = 0;
};

/// Knows of a meeting to join without being asked, such as the one whose link started the program.
class OLAutoJoinMeetingViewModel : public DelegatingViewModel<OLAutoJoinMeetingDelegate> {
public:
    /// The delegate is set and can be given meetings from now on.
    virtual void start() = 0;

    /// Does the joining.
    std::shared_ptr<OLMainWindowMeetingJoinViewModel> joinViewModel;
};

struct OLAutoJoinMeetingViewModelFactory {
    Callback<std::shared_ptr<OLAutoJoinMeetingViewModel>()> newAutoJoinMeetingViewModel;
};

} // namespace ol
