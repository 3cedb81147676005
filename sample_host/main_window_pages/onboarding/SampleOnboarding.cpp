/*
 * Supplies a fixed list of onboarding tasks and a count of those not yet started. The count is
 * derived from the tasks' states, so changing a state is enough to update it.
 */
#include "sample_host/main_window_pages/onboarding/SampleOnboarding.h"

#include "foundation/Object.h"

#include <algorithm>

namespace ol::sample {
namespace {

using State = OLOnboardingTaskState;
using Type = OLOnboardingTaskType;

/// The sample keeps no usage statistics.
class Task final : public OLOnboardingTaskViewModel {
public:
    Task(Type taskType, State initialState)
    {
        type = taskType;
        state.set(initialState);
    }

    void trackTaskOverviewButtonClick() override {}
    void trackTaskDetailButtonClick() override {}
};

class Onboarding final : public Object, public OLOnboardingViewModel {
    void didConstruct() override
    {
        tasks = {make<Task>(Type::RemoteConnection, State::Completed), make<Task>(Type::Account, State::Unstarted),
                 make<Task>(Type::AddComputer, State::Unstarted)};

        // This reads every task's state, so the list has to be filled before it is observed. It
        // starts at 2, and a task that leaves Unstarted for any other state lowers it.
        const auto unstarted = [this] {
            return std::ranges::count_if(tasks, [](const auto& task) { return task->state() == State::Unstarted; });
        };
        observe(this, unstarted, [this](std::ptrdiff_t count) { unstartedTaskCount.set(quint32(count)); });
    }
};

} // namespace

OLOnboardingViewModelFactory onboardingViewModelFactory()
{
    // The view model is made once, when the factory is, and each later call returns that same
    // object.
    return {[viewModel = make<Onboarding>()] { return viewModel; }};
}

} // namespace ol::sample
