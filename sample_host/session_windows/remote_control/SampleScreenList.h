/*
 * Hands its one screen to the delegate on each start, and shares ownership of that screen.
 */
#pragma once

#include "sample_host/session_windows/remote_control/SampleRemoteScreen.h"
#include "view_models/session_windows/remote_control/OLRemoteControlRemoteScreenListViewModel.h"

#include <memory>
#include <utility>

namespace ol::sample {

/// Reports its one screen as soon as it is started.
class SampleScreenList : public OLRemoteControlRemoteScreenListViewModel {
public:
    explicit SampleScreenList(std::shared_ptr<SampleRemoteScreen> screen)
        : m_screen(std::move(screen))
    {
    }

    void start() override
    {
        // The delegate has to be set before this call: without one, the screen is not reported,
        // nor remembered for later.
        if (const auto ui = delegate.lock())
            ui->addedRemoteScreenWithViewModel(m_screen);
    }

private:
    const std::shared_ptr<SampleRemoteScreen> m_screen;
};

} // namespace ol::sample
