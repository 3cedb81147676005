#include "core_ui/controls/OLImageView.h"
#include "foundation/Strings.h"
#include "main_window_pages/onboarding/OLMainWindowOnboardingViewControllerFactory.h"
#include "main_window_pages/onboarding/OnboardingTexts.h"
#include "tests/main_window_pages/SinglePageTest.h"

#include <QPushButton>

namespace ol::test {
namespace {

using namespace L10nGlobal;

class MockTask : public OLOnboardingTaskViewModel {
public:
    MOCK_METHOD(void, trackTaskOverviewButtonClick, (), (override));
    MOCK_METHOD(void, trackTaskDetailButtonClick, (), (override));
};

class OnboardingPageTest : public SinglePageTest {
protected:
    void showOneTask(OLOnboardingTaskType type)
    {
        task->type = type;
        const auto viewModel = std::make_shared<OLOnboardingViewModel>();
        viewModel->tasks = {task};
        show(OLMainWindowOnboardingViewControllerFactory({[viewModel] { return viewModel; }}));
    }

    const std::shared_ptr<MockTask> task = std::make_shared<testing::StrictMock<MockTask>>();
};

TEST_F(OnboardingPageTest, OpeningTheDetailsCompletesTheTaskAndOffersItsLink)
{
    showOneTask(OLOnboardingTaskType::Account);
    EXPECT_TRUE(tryFind<OLImageView>(window, IDS_ONBOARDING_TASK_INCOMPLETE));

    EXPECT_CALL(*task, trackTaskOverviewButtonClick).WillOnce([this] {
        EXPECT_EQ(task->state(), OLOnboardingTaskState::Completed);
    });
    click(window, IDS_ONBOARDING_SHOW_DETAILS);
    EXPECT_TRUE(tryFind<OLImageView>(window, IDS_ONBOARDING_TASK_COMPLETE));
    EXPECT_TRUE(shows(nullptr, IDS_ONBOARDING_ACCOUNT_TASK_DETAILS));

    EXPECT_CALL(*task, trackTaskDetailButtonClick);
    click(nullptr, IDS_ONBOARDING_OPEN_LINK);
    EXPECT_THAT(desktop->openedURLs, testing::ElementsAre(QUrl(u"https://www.example.com/help/account/"_s)));

    removePage();
    EXPECT_FALSE(shows(nullptr, IDS_ONBOARDING_ACCOUNT_TASK_DETAILS));
}

TEST_F(OnboardingPageTest, ATaskOfAnUnknownTypeHasDashesAndNoLink)
{
    showOneTask(OLOnboardingTaskType{17});
    EXPECT_EQ(visibleTexts(window).count(u"-"_s), 2);

    EXPECT_CALL(*task, trackTaskOverviewButtonClick);
    click(window, IDS_ONBOARDING_SHOW_DETAILS);
    EXPECT_FALSE(findButton(nullptr, IDS_ONBOARDING_OPEN_LINK)->isEnabled());
}

TEST_F(OnboardingPageTest, TheBadgeCountsDownToNothing)
{
    show(OLMainWindowOnboardingViewControllerFactory(pages->onboardingViewModelFactory));

    QStringList badges;
    for (QPushButton* button : page.lock()->view()->findChildren<QPushButton*>()) {
        click(button);
        badges.append(entry().badgeText());
        pressKey(findButton(nullptr, IDS_ONBOARDING_OPEN_LINK), Qt::Key_Escape);
    }
    EXPECT_THAT(badges, testing::ElementsAre(u"2"_s, u"1"_s, QString()));
}

} // namespace
} // namespace ol::test
