#include "core_ui/controls/OLColoredCircleView.h"
#include "main_window_pages/status/OLMainWindowStatusViewController.h"
#include "sample_host/main_window_pages/status/SampleStatusViewModel.h"
#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

using StatusTest = UiTest;

TEST_F(StatusTest, EachViewFollowsAViewModelOfItsOwn)
{
    std::vector<std::shared_ptr<OLMainWindowStatusViewModel>> viewModels;
    OLMainWindowStatusViewControllerFactory factory(
        {[&] { return viewModels.emplace_back(make<sample::SampleStatusViewModel>()); }});
    const auto first = factory.newViewController();
    const auto second = factory.newViewController();
    stage.show(first);
    stage.show(second);

    viewModels.at(0)->statusColor.set(Qt::magenta);
    viewModels.at(0)->statusMessage.set(u"Behind a proxy"_s);

    EXPECT_EQ(find<OLColoredCircleView>(first->view())->color(), QColor(Qt::magenta));
    EXPECT_TRUE(shows(first->view(), u"Behind a proxy"_s));
    EXPECT_NE(find<OLColoredCircleView>(second->view())->color(), QColor(Qt::magenta));
    EXPECT_TRUE(shows(second->view(), u"Online"_s));
}

TEST_F(StatusTest, GivesNoViewWithoutAViewModel)
{
    EXPECT_FALSE(OLMainWindowStatusViewControllerFactory(OLMainWindowStatusViewModelFactory{}).newViewController());
}

} // namespace
} // namespace ol::test
