#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Object.h"
#include "sample_host/session_base/DesktopPicture.h"
#include "view_models/session_windows/session_player/OLSessionPlayerViewModel.h"

#include <chrono>
#include <memory>

namespace ol::sample {

class SampleSession;

/// A drawn recording in which someone writes notes while people come and go. It waits at its start.
/// Create it with `make()`.
class SamplePlayer : public Object, public OLSessionPlayerSessionViewModel, public OLSessionPlayerToolbarViewModel {
public:
    static constexpr std::chrono::seconds length{90};
    static constexpr std::chrono::seconds windingStep{10};

    /// The session gives the title, and hears when the window is closed.
    explicit SamplePlayer(const std::shared_ptr<SampleSession>& session);

    void play() override;
    void pause() override;
    void stop() override;
    void backward() override { seek(m_position - windingStep); }
    void forward() override { seek(m_position + windingStep); }

    void seek(std::chrono::milliseconds position);

    const std::shared_ptr<OLSessionPlayerViewModel> player = std::make_shared<OLSessionPlayerViewModel>();
    const std::shared_ptr<OLSessionPlayerVideoListViewModel> videoList =
        std::make_shared<OLSessionPlayerVideoListViewModel>();
    const std::shared_ptr<OLRemoteScreenViewModel> screen = std::make_shared<OLRemoteScreenViewModel>();

protected:
    void didConstruct() override;

private:
    class Picture;

    void drawScreen();
    void updateVideos();
    void updateControls();

    const std::shared_ptr<Picture> m_picture;
    DesktopPicture m_desktop;
    /// How many frames `m_desktop` has been taken through.
    qint64 m_framesDrawn = 0;
    std::chrono::milliseconds m_position{0};
    Timer m_clock;
};

} // namespace ol::sample
