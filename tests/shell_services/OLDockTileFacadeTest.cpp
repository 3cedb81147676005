/*
 * Drives the facade against the test desktop's dock tile: progress reaches the tile only between
 * showing and hiding the indicator, and a badge outlives the facade.
 */
#include "shell_services/OLDockTileFacade.h"

#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

using DockTileFacadeTest = UiTest;

TEST_F(DockTileFacadeTest, ProgressCountsOnlyWhileTheIndicatorIsShown)
{
    OLDockTileFacadeImpl facade;
    facade.setProgress(0.2);
    EXPECT_EQ(desktop->dockTile.progress(), std::nullopt);

    facade.showProgressIndicator();
    facade.setProgress(0.5);
    EXPECT_EQ(desktop->dockTile.progress(), 0.5);
    // Showing the indicator again starts it over, so the earlier 0.5 gives way to 0.0.
    facade.showProgressIndicator();
    EXPECT_EQ(desktop->dockTile.progress(), 0.0);

    facade.hideProgressIndicator();
    facade.setProgress(0.9);
    EXPECT_EQ(desktop->dockTile.progress(), std::nullopt);
}

TEST_F(DockTileFacadeTest, ReleaseTakesTheIndicatorAndLeavesTheBadge)
{
    {
        OLDockTileFacadeImpl facade;
        facade.setBadgeLabel(u"3"_s);
        facade.showProgressIndicator();
    }
    EXPECT_EQ(desktop->dockTile.progress(), std::nullopt);
    EXPECT_EQ(desktop->dockTile.badgeLabel(), u"3"_s);
}

} // namespace
} // namespace ol::test
