#include "sample_host/session_windows/remote_control/waiting_room/SampleWaitingRooms.h"
#include "session_base/client_window/OLClientWindow.h"
#include "session_windows/remote_control/waiting_room/OLPromptaidWaitingRoom.h"
#include "session_windows/remote_control/waiting_room/OLRCWaitingRoomViewControllerFactory.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

namespace ol::test {

namespace {

using WaitingRoomTest = UiTest;

TEST_F(WaitingRoomTest, YieldsNothingWithoutAViewModel)
{
    EXPECT_FALSE(OLRCWaitingRoomViewControllerFactory(nullptr, nullptr).newControllerWithWantsAutolayout(false));
    EXPECT_FALSE(OLRCWaitingRoomViewControllerFactory(make<OLRemoteControlSessionWaitingRoomViewModel>(), nullptr)
                     .newControllerWithWantsAutolayout(true));
    EXPECT_FALSE(OLPromptaidWaitingRoomViewControllerFactoryImpl({}).newPromptaidWaitingRoomViewController());
    EXPECT_FALSE(OLWaitingRoomViewController::create(nullptr, nullptr));
}

TEST_F(WaitingRoomTest, FollowsTheConnectionUntilItIsTornDown)
{
    const auto connection = make<OLRCWaitingRoomViewModel>();
    const auto screen = make<OLRemoteControlSessionWaitingRoomViewModel>();
    screen->waitingRoomViewModelFactory = {[connection] { return connection; }};
    screen->contentType.set(OLClientWindowContentType::RemoteControlWaitingRoom);
    const auto window = stage.make<OLClientWindow>();
    window->setClientWindowContentViewModel(screen, {make<OLRCWaitingRoomViewControllerFactory>(screen, nullptr)},
                                            nullptr);

    connection->title.set(u"Office"_s);
    connection->status.set(u"Connecting"_s);
    connection->progress.set(u"Step 2"_s);
    EXPECT_EQ(window->window()->title(), u"Office"_s);
    EXPECT_THAT(visibleTexts(window->window()), testing::IsSupersetOf({u"Office"_s, u"Connecting"_s, u"Step 2"_s}));

    const auto frame = window->clientWindowContent();
    window->resetClientWindowContent();
    connection->title.set(u"Later"_s);
    EXPECT_EQ(frame->title(), u"Office"_s);
}

struct CountingWaitingRoom : sample::SamplePromptaidWaitingRoom {
    void abortOutgoingConnection() override { ++aborts; }

    int aborts = 0;
};

TEST_F(WaitingRoomTest, PromptaidAbortsOnceHoweverItGoesButNotWhenMinimised)
{
    using Window = std::shared_ptr<OLClientWindow>;
    const std::function<void(Window&, CountingWaitingRoom&)> endings[] = {
        [](Window& window, auto&) { window->window()->performClose(); },
        [](Window& window, auto&) { window->resetClientWindowContent(); },
        [](Window& window, auto&) { window.reset(); },
        [](Window&, auto& viewModel) { viewModel.closeWindowCallback(); },
    };
    for (const auto& end : endings) {
        const auto viewModel = make<CountingWaitingRoom>();
        auto window = make<OLClientWindow>();
        {
            const auto room = OLPromptaidWaitingRoomViewControllerFactoryImpl(viewModel->factory())
                                  .newPromptaidWaitingRoomViewController();
            window->setClientWindowContentViewController(OLWaitingRoomViewController::create(room, nullptr));
            room->setWaitingRoomWindowController(window);
        }
        EXPECT_FALSE(window->isWindowVisible());
        settle();
        EXPECT_TRUE(shows(window->window(), u"Your request has been sent"_s));

        window->window()->miniaturize();
        settle();
        window->showWindow();
        settle();
        EXPECT_EQ(viewModel->aborts, 0);

        end(window, *viewModel);
        EXPECT_EQ(viewModel->aborts, 1);
        window.reset();
        viewModel->showWindowCallback();
        EXPECT_THAT(visibleTexts(), testing::IsEmpty());
        EXPECT_EQ(viewModel->aborts, 1);
    }
}

} // namespace

} // namespace ol::test
