#pragma once

#include "session_windows/remote_control/toolbar/OLToolbarBaseController.h"
#include "view_models/session_windows/session_player/OLSessionPlayerViewModel.h"

#include <memory>
#include <vector>

namespace ol {

enum class SessionPlayerToolbarTag {
    Close = 210,
    Play = 220,
    Pause = 230,
    Stop = 240,
    Backward = 250,
    Forward = 260,
    Timer = 270,
};

struct OLSessionPlayerToolbarVisibility {
    /// The whole group of playback buttons.
    Observable<bool> playerHidden;
    Observable<bool> timerHidden;
};

/// The playback buttons and the timer.
class OLSessionPlayerWindowToolbarController : public OLToolbarBaseController {
public:
    OLSessionPlayerWindowToolbarController(std::weak_ptr<OLClientWindowToolbarDelegate> toolbarDelegate,
                                           std::weak_ptr<const OLSessionPlayerToolbarVisibility> toolbarVisibility,
                                           std::shared_ptr<OLSessionPlayerToolbarViewModel> toolbarViewModel);

protected:
    std::vector<OLToolbarItemParameter> defaultToolbarItemParameters() override;

private:
    Reader<bool> isHidden(Observable<bool> OLSessionPlayerToolbarVisibility::*flag) const;

    const std::weak_ptr<const OLSessionPlayerToolbarVisibility> m_toolbarVisibility;
    const std::shared_ptr<OLSessionPlayerToolbarViewModel> m_toolbarViewModel;
};

} // namespace ol
