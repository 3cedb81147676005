#pragma once

#include "session_base/OLLeaveSessionController.h"
#include "session_base/widget_panel/OLWidgetPanel.h"
#include "sessions/UISessionServices.h"
#include "view_models/session_base/OLLeaveSessionViewModel.h"
#include "view_models/session_base/OLWidgetPanelViewModel.h"
#include "view_models/session_windows/remote_control/waiting_room/OLPromptaidWaitingRoomViewModel.h"

#include <memory>

/// \file
/// The windows that several kinds of UI session open and close in the same way.

namespace ol {

class OLClientWindow;

/// What the widget panel shows of one session. Each may be empty.
struct SessionPanelViewModels {
    OLWidgetAbstractViewModelFactory widgetAbstractViewModelFactory;
    OLWidgetPanelViewModelFactory widgetPanelViewModelFactory;
    OLLeaveSessionViewModelFactory leaveSessionViewModelFactory;
    OLLocalCameraViewModelFactory localCameraViewModelFactory;
};

/// How the host keeps the one panel of all incoming sessions, and hands it out again.
struct SharedPanelCallbacks {
    OLWidgetPanelWindowControllerMultipleSessionFactoryImpl::CreatedPanelCallback createdPanelCallback;
    OLWidgetPanelWindowControllerMultipleSessionFactoryImpl::GetSharedPanelCallback getSharedPanelCallback;
};

/// Gives a session a panel of its own.
std::shared_ptr<OLWidgetPanelWindowControllerFactoryImpl>
sessionPanelFactory(const SessionPanelViewModels& viewModels, const UISessionServices& services,
                    OLLeaveSessionController::Kind kind = OLLeaveSessionController::Kind::RemoteControl);

/// The options of every session's panel: the session list comes first, unless `uiSessionState` has another order.
WidgetPanelOptions sessionPanelOptions(const UISessionServices& services,
                                       std::shared_ptr<OLUISessionState> uiSessionState = nullptr);

/// Puts an incoming session into the panel that they all share, without showing it.
std::shared_ptr<OLWidgetPanel> joinSharedPanel(const SessionPanelViewModels& viewModels,
                                               const SharedPanelCallbacks& callbacks, const UISessionServices& services,
                                               OLLeaveSessionController::Kind kind,
                                               std::shared_ptr<OLUISessionState> uiSessionState = nullptr);

/// Drops the window's content and closes it without asking. The window may be null.
void resetAndClose(std::shared_ptr<OLClientWindow> window);

/// The waiting room of a connection that does not run yet.
class PendingSession {
public:
    /// Takes the place of an earlier one. The view model shows the window; without a view model nothing changes.
    void open(const OLPromptaidWaitingRoomViewModelFactory& viewModelFactory, const UISessionServices& services);
    void close() const { resetAndClose(m_waitingRoomWindowController); }

private:
    std::shared_ptr<OLClientWindow> m_waitingRoomWindowController;
};

} // namespace ol
