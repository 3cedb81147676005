#pragma once

#include "session_base/OLUISession.h"
#include "sessions/UISessionServices.h"
#include "view_models/session_windows/session_player/OLSessionPlayerViewModel.h"

#include <memory>

namespace ol {

class OLClientWindow;
class OLSessionPlayerClientWindowContentAbstractFactory;

/// The user interface of a recording that is played back: one window. Create it with `make()`.
class OLSessionPlayerUISession : public OLClientUISession {
public:
    /// Needs the message boxes and client windows.
    OLSessionPlayerUISession(UISessionServices services,
                             std::shared_ptr<OLSessionPlayerClientWindowContentAbstractFactory> abstractContentFactory);

    /// `uiReadyCallback` is called before this returns, also when there is no recording to show.
    void runningSessionAdded(const OLSessionPlayerSessionViewModelFactory& viewModelFactory,
                             const Callback<void()>& uiReadyCallback = {});
    void teardownUISession() override;

private:
    const UISessionServices m_services;
    const std::shared_ptr<OLSessionPlayerClientWindowContentAbstractFactory> m_abstractContentFactory;
    std::shared_ptr<OLClientWindow> m_clientWindowController;
};

} // namespace ol
