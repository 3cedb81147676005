/*
 * Registers two scenes that show the session player in a client window, standing still at a given
 * position.
 */
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/session_windows/session_player/SamplePlayer.h"
#include "sample_host/support/Scene.h"
#include "session_base/client_window/OLClientWindow.h"
#include "session_windows/session_player/OLSessionPlayerViewController.h"

namespace ol::sample {
namespace {

using namespace std::chrono_literals;

// The position is captured by value, because the scene runs after this function has returned.
auto pausedAt(std::chrono::seconds position)
{
    return [position](Stage& stage) {
        const auto player = stage.make<SamplePlayer>(make<SampleSession>(u"Printer repair, 12 May"_s));
        // Seeking leaves the clock stopped, so the picture stays put. At 24 s all three videos are
        // present.
        player->seek(position);
        stage.make<OLClientWindow>()->setClientWindowContentViewModel(
            player, {std::make_shared<OLSessionPlayerViewControllerFactory>(player)}, nullptr);
    };
}

const Scenes scenes{
    {u"session_windows/session_player/start"_s, pausedAt(0s)},
    {u"session_windows/session_player/videos"_s, pausedAt(24s)},
};

} // namespace
} // namespace ol::sample
