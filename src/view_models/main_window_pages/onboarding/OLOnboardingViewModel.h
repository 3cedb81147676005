#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace ol {

enum class OLOnboardingTaskType { Unknown = 0, RemoteConnection = 1, Account = 2, AddComputer = 3 };
enum class OLOnboardingTaskState { Unstarted = 0, Started = 1, Completed = 2 };

/// One of a new user's first steps.
class OLOnboardingTaskViewModel {
public:
    virtual ~OLOnboardingTaskViewModel() = default;

    /// The user has opened the task's details.
    virtual void trackTaskOverviewButtonClick() = 0;
    /// The user has followed the link in the details.
    virtual void trackTaskDetailButtonClick() = 0;

    OLOnboardingTaskType type = OLOnboardingTaskType::Unknown;
    /// Opening the details requests `Completed`.
    Observable<OLOnboardingTaskState> state;
};

class OLOnboardingViewModel {
public:
    virtual ~OLOnboardingViewModel() = default;

    /// Read once, when the page's view loads.
    std::vector<std::shared_ptr<OLOnboardingTaskViewModel>> tasks;
    Observable<quint32> unstartedTaskCount;
};

struct OLOnboardingViewModelFactory {
    Callback<std::shared_ptr<OLOnboardingViewModel>()> newOnboardingViewModel;
};

} // namespace ol
