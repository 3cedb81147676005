#include "main_window_pages/onboarding/OLOnboardingTaskRepresentation.h"

#include "core_ui/assets/Assets.h"
#include "foundation/Addresses.h"
#include "foundation/Strings.h"
#include "main_window_pages/onboarding/OnboardingTexts.h"
#include "view_models/main_window_pages/onboarding/OLOnboardingViewModel.h"

#include <algorithm>
#include <array>

namespace ol {
namespace {

using namespace L10nGlobal;

struct TaskKind {
    OLOnboardingTaskType type;
    Text<> title;
    Text<> summary;
    Text<> details;
    Text<> page;
    QStringView image;
};

constexpr std::array taskKinds{
    TaskKind{OLOnboardingTaskType::RemoteConnection, IDS_ONBOARDING_REMOTE_CONNECTION_TASK_TITLE,
             IDS_ONBOARDING_REMOTE_CONNECTION_TASK_SUMMARY, IDS_ONBOARDING_REMOTE_CONNECTION_TASK_DETAILS,
             IDS_ONBOARDING_REMOTE_CONNECTION_TASK_URL, u"onboarding/details/remote_control"},
    TaskKind{OLOnboardingTaskType::Account, IDS_ONBOARDING_ACCOUNT_TASK_TITLE, IDS_ONBOARDING_ACCOUNT_TASK_SUMMARY,
             IDS_ONBOARDING_ACCOUNT_TASK_DETAILS, IDS_ONBOARDING_ACCOUNT_TASK_URL, u"onboarding/details/account"},
    TaskKind{OLOnboardingTaskType::AddComputer, IDS_ONBOARDING_ADD_COMPUTER_TASK_TITLE,
             IDS_ONBOARDING_ADD_COMPUTER_TASK_SUMMARY, IDS_ONBOARDING_ADD_COMPUTER_TASK_DETAILS,
             IDS_ONBOARDING_ADD_COMPUTER_TASK_URL, u"onboarding/details/add_computer"},
};

} // namespace

OLOnboardingTaskRepresentation::OLOnboardingTaskRepresentation(const OLOnboardingTaskViewModel& task)
{
    const bool isComplete = task.state() == OLOnboardingTaskState::Completed;
    stateImage = icon(isComplete ? u"onboarding/step_complete"_s : u"onboarding/step_incomplete"_s);
    stateText = isComplete ? IDS_ONBOARDING_TASK_COMPLETE : IDS_ONBOARDING_TASK_INCOMPLETE;

    const auto kind = std::ranges::find(taskKinds, task.type, &TaskKind::type);
    if (kind == taskKinds.end()) {
        title = summary = details = u"-"_s;
        return;
    }

    title = kind->title;
    summary = kind->summary;
    details = kind->details;
    image = icon(kind->image.toString());
    if (const QString page = kind->page; QUrl(page).isValid())
        url = Addresses::current().onWebsite(page);
}

} // namespace ol
