/*
 * Registers three scenes that fill a client window on the stage with a remote control waiting
 * room. The connecting scene gives the window a view model and a factory for its view, while the
 * two Promptaid scenes build the view controller first and hand it over finished. Both Promptaid
 * scenes share one function and differ only in the customization they pass.
 */
#include "sample_host/session_windows/remote_control/waiting_room/SampleWaitingRooms.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleCustomization.h"
#include "session_base/client_window/OLClientWindow.h"
#include "session_windows/remote_control/waiting_room/OLPromptaidWaitingRoom.h"
#include "session_windows/remote_control/waiting_room/OLRCWaitingRoomViewControllerFactory.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

namespace ol::sample {

namespace {

void showConnecting(Stage& stage)
{
    const auto screen = make<OLRemoteControlSessionWaitingRoomViewModel>();
    screen->waitingRoomViewModelFactory = waitingRoomViewModelFactory(u"Workstation 2"_outside);
    screen->contentType.set(OLClientWindowContentType::RemoteControlWaitingRoom);
    stage.make<OLClientWindow>()->setClientWindowContentViewModel(
        screen, {make<OLRCWaitingRoomViewControllerFactory>(screen, nullptr)}, nullptr);
}

// A null `customization` stands for the room without one; it is passed on to the view controller
// as it is.
void showPromptaid(Stage& stage, const std::shared_ptr<OLCustomizationProperties>& customization)
{
    const auto room = OLPromptaidWaitingRoomViewControllerFactoryImpl(make<SamplePromptaidWaitingRoom>()->factory())
                          .newPromptaidWaitingRoomViewController();
    const auto window = stage.make<OLClientWindow>();
    window->setClientWindowContentViewController(OLWaitingRoomViewController::create(room, customization));
    // Room and window refer to each other, so this link can only be made once both exist.
    room->setWaitingRoomWindowController(window);
}

void showCustomizedPromptaid(Stage& stage)
{
    const auto customization = make<OLHelporaCustomizationProperties>();
    // Filled in before it is passed on, so the room is created with the final values.
    customize(*customization);
    showPromptaid(stage, customization);
}

const Scenes scenes{
    {u"session_windows/remote_control/waiting_room/connecting"_s, showConnecting},
    {u"session_windows/remote_control/waiting_room/promptaid"_s, [](Stage& stage) { showPromptaid(stage, nullptr); }},
    {u"session_windows/remote_control/waiting_room/promptaid_customized"_s, showCustomizedPromptaid},
};

} // namespace

} // namespace ol::sample
