/*
 * Checks the panel that holds a session's widgets, alone and shared by several sessions. A lone
 * panel takes its layout from a saved state and reports the user's changes back through its order
 * and its collapsed and expanded sets. A shared panel gives every joining session its own handle
 * on one common window, which closes with the last handle. The tests click buttons by their text
 * and compare positions, heights and visible names, mostly after letting the layout settle.
 */
#include "core_ui/windows/OLWindow.h"
#include "sample_host/session_base/SamplePanels.h"
#include "sample_host/ui_base/SampleWindowProtection.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QScreen>

namespace ol::test {

namespace {

using sample::SampleSession;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Widget = OLWidgetIdentifier;

// An awkward state on purpose: video is listed twice, one widget is unknown, and the session list
// and the screen are absent from the order although their collapsed or expanded state is saved.
struct SavedState : OLUISessionState {
    QList<Widget> widgetOrder() const override { return {Widget::video, {u"unknown"_s}, Widget::video}; }
    QSet<Widget> collapsedWidgets() const override { return {Widget::sessionList}; }
    QSet<Widget> expandedWidgets() const override { return {Widget::screen}; }
};

class WidgetPanelTest : public UiTest {
protected:
    const std::shared_ptr<SampleSession> tomas = make<SampleSession>(u"Tomas"_s);
    const std::shared_ptr<SampleSession> mara = make<SampleSession>(u"Mara"_s);
    sample::SampleSharedPanel shared;
};

TEST_F(WidgetPanelTest, LaysItsWidgetsOutAsSavedAndReportsWhatTheUserChanged)
{
    WidgetPanelOptions options = sample::widgetPanelOptions();
    options.uiSessionState = make<SavedState>();
    options.scalingMediator = make<OLClientSessionScalingMediator>();
    const auto panel = sample::widgetPanelFactory(*tomas)->newWidgetPanelWithScalingMediator(options);
    // Making the panel does not show it; that takes showWindow.
    EXPECT_FALSE(panel->window()->isVisible());
    panel->showWindow();
    settle();

    // A button's text also tells the state: "Collapse My video" exists while that widget is
    // expanded, "Expand Connected" while the list is collapsed. Comparing the y values then gives
    // the order from top to bottom.
    const auto top = [&](const QString& name) { return findButton(panel->window(), name)->mapToGlobal(QPoint()).y(); };
    EXPECT_LT(top(u"Collapse My video"_s), top(u"Expand Connected"_s));
    EXPECT_LT(top(u"Expand Connected"_s), top(u"Collapse Screen"_s));
    EXPECT_FALSE(shows(panel->window(), u"Tomas"_s));

    click(panel->window(), u"Original size"_s);
    EXPECT_EQ(options.scalingMediator->scalingMode(), OLScalingMode::Original);
    // Both later heights are compared with this one: the camera makes the panel taller than it,
    // and collapsing the video then makes it lower than it was before the camera came on.
    const int height = panel->window()->height();
    click(panel->window(), u"Turn camera on"_s);
    EXPECT_GT(panel->window()->height(), height);
    click(panel->window(), u"Collapse My video"_s);
    EXPECT_LT(panel->window()->height(), height);
    click(panel->window(), u"Expand Connected"_s);
    EXPECT_TRUE(shows(panel->window(), u"Tomas"_s));

    panel->closeControl();
    // Read after closing, so the state must outlive the window. The second video is dropped, the
    // unknown widget keeps its place, and the two widgets missing from the saved order follow at
    // the end.
    EXPECT_THAT(panel->widgetOrder(),
                ElementsAre(Widget::video, Widget{u"unknown"_s}, Widget::sessionList, Widget::screen));
    EXPECT_THAT(panel->collapsedWidgets(), UnorderedElementsAre(Widget::video));
    EXPECT_THAT(panel->expandedWidgets(), testing::IsSupersetOf({Widget::sessionList, Widget::screen}));
}

TEST_F(WidgetPanelTest, ASharedPanelClosesOnlyWithItsLastSession)
{
    auto first = shared.join(*tomas);
    // Collapsed while Tomas is alone, yet both names must show once Mara has joined: a second
    // session opens the list again.
    click(first->window(), u"Collapse Connected"_s);
    auto second = shared.join(*mara);
    settle();
    OLWindow* window = first->window();
    ASSERT_EQ(second->window(), window);
    EXPECT_TRUE(shows(window, u"Tomas"_s) && shows(window, u"Mara"_s));

    first->closeControl();
    // Closing twice must count once, otherwise it would use up Mara's share and close her window.
    first->closeControl();
    first.reset();
    EXPECT_TRUE(shows(window, u"Mara"_s));
    EXPECT_FALSE(shows(window, u"Tomas"_s));

    // Released without closeControl, which has to close the window just the same. The late
    // activation that follows must not bring it back.
    second.reset();
    mara->panel->activateWidgetCallback(Widget::video);
    EXPECT_FALSE(window->isVisible());

    // The host still offers the closed one.
    EXPECT_TRUE(shared.join(*tomas)->window()->isVisible());
}

TEST_F(WidgetPanelTest, LeaveAsksOnceAndSparesASessionThatArrivedMeanwhile)
{
    const auto first = shared.join(*tomas);
    const auto second = shared.join(*mara);
    {
        const NextBox question(u"Cancel"_s);
        first->window()->performClose();
    }
    EXPECT_TRUE(first->window()->isVisible());
    EXPECT_FALSE(tomas->hasLeft());

    const auto latecomer = make<SampleSession>(u"Ines"_s);
    const NextBox question([&](const ShownBox& box) {
        // Joins while the question is open and keeps the handle beyond this callback. The answer
        // covers Tomas and Mara, who were there when it was asked, so Ines stays and so does the
        // window.
        stage.keep(shared.join(*latecomer));
        box.pressDefault();
    });
    click(first->window(), u"Leave all"_s);
    EXPECT_TRUE(tomas->hasLeft() && mara->hasLeft());
    EXPECT_FALSE(latecomer->hasLeft());
    EXPECT_TRUE(shows(first->window(), u"Ines"_s));
}

TEST_F(WidgetPanelTest, ShowsWithoutAnyViewModelAndStaysOutOfTheGrabWhileOpen)
{
    const auto grabbing = make<sample::SampleGrabbing>();
    const auto panel =
        OLWidgetPanelWindowControllerFactoryImpl({}, nullptr, nullptr)
            .newWidgetPanelWithScalingMediator({.grabbingConfiguration = grabbing, .excludePanelFromGrab = true});
    panel->showWindow();
    // With no session to leave, neither closing nor minimising by the user takes the panel off the
    // screen; closeControl does.
    panel->window()->performClose();
    panel->window()->miniaturize();
    settle();
    EXPECT_TRUE(panel->window()->isOnScreen());
    // The window number is excluded from the grab only while the panel is open, and closing takes
    // it out again.
    EXPECT_THAT(grabbing->excludedWindowNumbers, ElementsAre(panel->window()->windowNumber()));
    panel->closeControl();
    EXPECT_THAT(grabbing->excludedWindowNumbers, testing::IsEmpty());
}

TEST_F(WidgetPanelTest, ALongListScrollsAndAnUnknownRoleGetsTheGeneralText)
{
    const auto panel = shared.join(*tomas);
    // Forty entries are more than the panel may grow for, so it has to stay within the screen's
    // available area. Role 77 is none the panel knows and falls back to the general text.
    tomas->sessionList->participants.set(QList<OLSessionParticipant>(40, {.role = OLSessionParticipantRole(77)}));
    settle();
    EXPECT_TRUE(shows(panel->window(), u"Takes part in this session"_s));
    EXPECT_TRUE(panel->window()->screen()->availableGeometry().contains(panel->window()->geometry()));
}

} // namespace

} // namespace ol::test
