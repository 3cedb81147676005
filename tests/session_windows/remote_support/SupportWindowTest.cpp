#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Application.h"
#include "foundation/CommonTexts.h"
#include "sample_host/session_windows/remote_control/SampleScreenList.h"
#include "sample_host/session_windows/remote_support/SampleSupportWindow.h"
#include "session_base/screen/OLClientView.h"
#include "session_windows/remote_support/OLRSWebViewWindowController.h"
#include "session_windows/remote_support/RemoteSupportTexts.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"
#include "ui_base/OLPreferencesMediator.h"
#include "ui_base/web/WebView.h"
#include "view_models/ui_base/OLWebViewDataSource.h"

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using testing::ElementsAre;
using testing::IsEmpty;
using State = sample::SampleScreenModule::State;

// A call without an expectation does not fail the test, while one named in EXPECT_CALL must come
// exactly once.
struct Preferences : OLPreferencesMediator {
    MOCK_METHOD(void, openPreferences, (), (override));
    MOCK_METHOD(void, openPreferencePaneWithType, (OLPreferencePaneType), (override));
};

// Keeps the leave types in the order they come, so that a test can tell one leave from two and a
// user's from the program's.
struct Leaves : OLLeaveSessionViewModel {
    void leaveSessionWithType(OLLeaveSessionType type) override
    {
        types.append(type);
        // Runs after the type is recorded, so a second leave set off from inside the callback
        // would show as a further entry.
        whileLeaving();
    }

    QList<OLLeaveSessionType> types;
    Callback<void()> whileLeaving;
};

class SupportWindowTest : public UiTest {
protected:
    // With pageLoads false the page is left loading, which is the state in which tab switches have
    // to wait.
    void open(bool pageLoads = true)
    {
        controller = make<OLRSWebViewWindowController>(model, sample::remoteSupportServices(), preferences);
        controller->showWebViewWindow();
        settle();
        if (pageLoads)
            page()->finishLoading();
        settle();
    }

    OLWindow* window() const { return controller->window(); }
    StandInWebView* page() const { return StandInWebView::in(controller->webViewController()->webView()); }
    OLTabBarView* tabs() const { return find<OLTabBarView>(window()); }
    void clickTab(int index) const { clickAt(tabs(), tabs()->tabRect(index).center()); }
    // Null while the screen is not in this window's widget tree, be it ended, popped out or taken
    // out by another tab.
    OLClientView* screenInTab() const { return tryFind<OLClientView>(window()); }

    QStringList tabSwitches() const
    {
        QStringList identifiers;
        for (const auto& call : page()->calls) {
            if (call.function == u"switchTab")
                identifiers.append(call.arguments.value(0).toString());
        }
        return identifiers;
    }

    // Searches all windows for a client view and accepts it only if it sits outside the support
    // window. Null therefore means either no screen or one in the tab.
    OLWindow* popoutWindow() const
    {
        auto* screen = tryFind<OLClientView>(nullptr);
        return screen && screen->window() != window() ? OLWindow::of(screen) : nullptr;
    }

    /// Another session's content controller, running, whose leaves go to `heard`.
    std::shared_ptr<OLRSContentController> runningContent(const std::shared_ptr<Leaves>& heard)
    {
        const auto screen = make<sample::SampleRemoteScreen>(make<sample::SampleSession>());
        screen->leaveSessionViewModelFactory = {[heard] { return heard; }};
        // No question may come between a close and the leave that the tests count.
        heard->needsConfirmation.set(false);
        auto content = make<OLRSContentController>(make<sample::SampleScreenModule>(model->session),
                                                   sample::remoteSupportServices(), false);
        content->addedRemoteScreenWithViewModel(screen);
        return content;
    }

    // Exists before open(), so tests can change tabs, modules and factories that the controller
    // reads when it is built.
    const std::shared_ptr<sample::SampleSupportWindow> model =
        make<sample::SampleSupportWindow>(make<sample::SampleSession>());
    const std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();
    const std::shared_ptr<Leaves> leaves = std::make_shared<Leaves>();
    std::shared_ptr<OLRSWebViewWindowController> controller;
};

TEST_F(SupportWindowTest, EveryClickOnATabReachesThePageAsData)
{
    // The quote and bracket would end a string literal and start a call if the identifier were
    // pasted into script text. It has to arrive unchanged as an argument.
    const QString hostile = u"x\"); alert(1); (\""_s;
    model->tabInfos[1].identifier = hostile;
    open();
    EXPECT_THAT(tabSwitches(), IsEmpty());

    // The second click on tab 1 changes no selection, yet it must reach the page too: four clicks
    // give four switches.
    for (const int index : {1, 1, 2, 0})
        clickTab(index);
    EXPECT_THAT(tabSwitches(), ElementsAre(hostile, hostile, u"control"_s, u"overview"_s));
    // Choosing the control tab only shows it; the session does not start until the page asks for
    // it.
    EXPECT_EQ(model->screenModule->state(), State::Idle);
}

TEST_F(SupportWindowTest, TheLastSwitchWaitsThroughEveryLoad)
{
    open(false);
    clickTab(2);
    // Overwrites the waiting switch to "control", so a single "programs" is sent once the page has
    // loaded.
    clickTab(1);
    controller->webViewFinishedLoading(nullptr); // The page is loading again by now.
    page()->finishLoading();
    settle();
    EXPECT_THAT(tabSwitches(), ElementsAre(u"programs"_s));

    // Nothing is waiting any more, so another report of a finished load must not send the switch
    // again.
    controller->webViewFinishedLoading(nullptr);
    EXPECT_THAT(tabSwitches(), ElementsAre(u"programs"_s));
}

TEST_F(SupportWindowTest, RemoteControlRunsInItsTabEndsAndStartsAgain)
{
    open();
    // The second round shows that ending remote control leaves the module and the tab fit for
    // another start.
    for (int round = 0; round < 2; ++round) {
        page()->callHost(u"start"_s);
        settle();
        ASSERT_TRUE(screenInTab());
        EXPECT_EQ(window()->focusWidget(), screenInTab());
        EXPECT_EQ(tabs()->selectedIdentifier(), u"control"_s);

        // Another tab takes the screen out of the window without ending it; coming back to the
        // control tab puts it in again.
        clickTab(0);
        EXPECT_FALSE(screenInTab());
        clickTab(2);
        EXPECT_TRUE(screenInTab());

        click(window(), IDS_RS_END_REMOTE_CONTROL);
        EXPECT_FALSE(screenInTab());
        // With the screen gone the page fills the tab again, so the last tab it was told of must
        // be this one.
        EXPECT_EQ(tabSwitches().last(), u"control"_s);
        EXPECT_EQ(model->screenModule->state(), State::Idle);
    }
}

TEST_F(SupportWindowTest, KeysMeantForAScreenThatEndsDoNotGoToTheChat)
{
    open();
    const auto content = runningContent(leaves);
    controller->setContentController(content);
    settle();
    ASSERT_EQ(window()->focusWidget(), screenInTab());

    content->removeAllRemoteScreens();
    settle();
    // Qt by itself passes the focus of a vanishing widget on to the next in the chain, which could
    // be the web view. Without a focus widget, keys still being typed for the remote computer go
    // nowhere.
    EXPECT_EQ(window()->focusWidget(), nullptr);
}

TEST_F(SupportWindowTest, TheScreenPopsOutWithItsToolbarAndEndsWithTheUsersClose)
{
    // Set before open(), so the screen is there at once and the page need not load or ask for it.
    model->screenModule->showRemoteControlDirectly = true;
    open(false);
    OLClientView* screen = screenInTab();
    click(window(), IDS_RS_POP_OUT);

    ASSERT_TRUE(popoutWindow());
    // The same view is moved to the new window; a newly made one would not match the pointer taken
    // from the tab.
    EXPECT_EQ(popoutWindow(), screen->window());
    EXPECT_TRUE(popoutWindow()->toolbar());
    EXPECT_EQ(model->screenModule->state(), State::InOwnWindow);

    // Even with the pop-out hidden, choosing the control tab must not pull the screen back into
    // the support window.
    popoutWindow()->orderOut();
    clickTab(2);
    EXPECT_TRUE(popoutWindow());
    EXPECT_FALSE(screenInTab());

    window()->performClose();
    settle();
    EXPECT_FALSE(tryFind<OLClientView>(nullptr));
    EXPECT_EQ(model->screenModule->state(), State::Idle);
    EXPECT_TRUE(model->session->hasLeft());
}

TEST_F(SupportWindowTest, AHandedInScreenOutlivesOnlyTheProgramsClose)
{
    // The first round closes through the controller and keeps the screen in a pop-out without a
    // leave. The second closes as the user does, which ends the screen with one leave.
    for (const bool byProgram : {true, false}) {
        const auto heard = std::make_shared<Leaves>();
        open();
        // Goes at the end of the round and takes its pop-out along, or the second round would
        // still find a client view.
        const auto content = runningContent(heard);
        controller->setContentController(content);
        EXPECT_TRUE(screenInTab());

        byProgram ? controller->closeWindow() : window()->performClose();
        // From here the test alone holds the content, so a pop-out that remains cannot depend on
        // the window's controller.
        controller.reset();
        settle();
        EXPECT_EQ(content->hasPopoutWindow(), byProgram);
        EXPECT_EQ(tryFind<OLClientView>(nullptr) != nullptr, byProgram);
        EXPECT_EQ(heard->types.size(), byProgram ? 0 : 1);
    }
}

TEST_F(SupportWindowTest, AReplacedScreenLeavesTheTabAndEndsWithItsLastOwner)
{
    open();
    auto first = runningContent(leaves);
    controller->setContentController(first);
    const QPointer<OLClientView> firstScreen = screenInTab();

    // The new content is a temporary that the controller alone keeps, while `first` still has the
    // test as its owner.
    controller->setContentController(runningContent(std::make_shared<Leaves>()));
    ASSERT_TRUE(screenInTab());
    EXPECT_FALSE(window()->isAncestorOf(firstScreen));
    EXPECT_THAT(leaves->types, IsEmpty());
    // Being replaced is no leave. It comes when this last reference goes, which also shows that
    // the controller has let go of the old content.
    first.reset();
    EXPECT_THAT(leaves->types, ElementsAre(OLLeaveSessionType::ByProgram));

    // The content is taken away while another tab is selected. Whichever tab results, the tab bar
    // and the page must agree on it.
    clickTab(0);
    controller->setContentController(nullptr);
    EXPECT_EQ(tabs()->selectedIdentifier(), tabSwitches().last());
}

TEST_F(SupportWindowTest, LeavesOnceAlsoWhenLeavingRemovesTheScreen)
{
    auto content = runningContent(leaves);
    // A raw pointer, because `leaves` outlives the test body and a shared one in it would keep the
    // content alive past reset(). The callback re-enters the controller in the middle of its
    // leave.
    leaves->whileLeaving = [removed = content.get()] { removed->removedRemoteScreenWithRemoteScreenId(u"any"_s); };
    content->closeSession();
    // After the session is closed there is no screen left to pop out, so this must do nothing.
    content->popoutClientView();
    EXPECT_FALSE(content->hasPopoutWindow());
    content.reset();
    EXPECT_THAT(leaves->types, ElementsAre(OLLeaveSessionType::ByProgram));
}

TEST_F(SupportWindowTest, APopoutClosedByHandIsForgotten)
{
    const auto content = runningContent(leaves);
    content->popoutClientView();
    OLWindow::of(find<OLClientView>(nullptr))->performClose();
    EXPECT_FALSE(content->hasPopoutWindow());
    // The close by hand has already told of a leave by the user. Closing the session still adds
    // its own, giving two entries in this order.
    content->closeSession();
    EXPECT_THAT(leaves->types, ElementsAre(OLLeaveSessionType::ByUser, OLLeaveSessionType::ByProgram));
}

TEST_F(SupportWindowTest, ButtonsReachMicrophonePreferencesAndFiles)
{
    open();
    EXPECT_TRUE(shows(window(), IDS_AUDIO_LABEL_MUTED));
    click(window(), IDS_RS_MICROPHONE);
    EXPECT_TRUE(shows(window(), IDS_AUDIO_LABEL_ON));
    // Set on the model rather than by a click, so the label must follow the view model itself.
    model->localVoipViewModel->microphoneState.set(OLMicrophoneState(7));
    EXPECT_TRUE(shows(window(), IDS_AUDIO_LABEL_UNAVAILABLE));

    // gmock needs the expectation in place before the click that fulfils it.
    EXPECT_CALL(*preferences, openPreferencePaneWithType(OLPreferencePaneType::Voice));
    click(window(), IDS_RS_VOICE_PREFERENCES);

    model->fileTransferModule->refusal = Error{.errorDescription = u"Refused"_s};
    click(window(), IDS_FTRANS);
    EXPECT_EQ(shownBox().sheetParent, window());
    // Puts the refusal's sheet away, so the next click finds the window free.
    shownBox().pressDefault();

    model->fileTransferModule->refusal.reset();
    click(window(), IDS_FTRANS);
    // The support window and the file transfer window make two. Closing the first through the
    // controller must take the second along.
    EXPECT_TRUE(waitUntil([] { return std::ranges::count_if(Application::windows(), &OLWindow::isOnScreen) == 2; }));
    controller->closeWindow();
    EXPECT_FALSE(Application::hasVisibleWindows());
}

TEST_F(SupportWindowTest, TheFileTransferTitleIsWhiteOnAGroundItReadsOnEnabledOrNot)
{
    // The window stays light, so a dark desktop must change nothing.
    Theme::setAppearanceOverride(Appearance::Dark);
    open();
    QAbstractButton* button = findButton(window(), IDS_FTRANS);
    const auto look = [button] {
        const QImage face = button->grab().toImage();
        // Just past the rounded corner at half height, where the button shows its ground and no
        // title yet.
        const QColor ground = face.pixelColor(Metric::ControlRadius, face.height() / 2);
        return std::pair(ground, strongestInk(face, ground));
    };

    const auto [ground, title] = look();
    // Compares rgb() because QColor's own equality also takes in the colour model the value is
    // stored in.
    EXPECT_EQ(title.rgb(), QColor(Qt::white).rgb()) << title.name().toStdString();
    EXPECT_GE(contrast(title, ground), 4.5) << ground.name().toStdString();

    button->setEnabled(false);
    const auto [disabledGround, disabledTitle] = look();
    EXPECT_GE(contrast(disabledTitle, disabledGround), 3.0)
        << disabledTitle.name().toStdString() << " on " << disabledGround.name().toStdString();
    // The override is global and would darken later tests. The checks above use EXPECT, which
    // carries on after a failure, so this line is still reached.
    Theme::setAppearanceOverride(std::nullopt);
}

TEST_F(SupportWindowTest, DoesWithoutItsModulesAndStaysLight)
{
    // All four go before open(), since the controller is built from what the model then holds.
    model->screenModuleViewModel.reset();
    model->ftModuleViewModel.reset();
    model->localVoipViewModel.reset();
    model->chatWebViewDataSource.reset();
    Theme::setAppearanceOverride(Appearance::Dark);
    open();
    EXPECT_EQ(Theme::appearanceOf(tabs()), Appearance::Light);
    Theme::setAppearanceOverride(std::nullopt);

    EXPECT_FALSE(findButton(window(), IDS_FTRANS)->isEnabled());
    clickTab(2);
    EXPECT_THAT(tabSwitches(), ElementsAre(u"control"_s));
    controller->closeWindow();
    // A second close finds the window already closed and has to pass without effect.
    controller->closeWindow();
}

} // namespace
} // namespace ol::test
