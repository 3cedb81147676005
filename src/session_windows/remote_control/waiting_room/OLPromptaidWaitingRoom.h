#pragma once

#include "session_base/client_window/OLWaitingRoomViewController.h"
#include "view_models/session_windows/remote_control/waiting_room/OLPromptaidWaitingRoomViewModel.h"

#include <memory>

namespace ol {

class OLWindowController;

/// Where a customer waits for a supporter. The connection is aborted whenever its view goes away.
class OLPromptaidWaitingRoom : public OLWaitingRoomContentViewControlling {
public:
    /// Keeps the window weakly and starts the view model, which shows and closes it from then on.
    virtual void setWaitingRoomWindowController(const std::shared_ptr<OLWindowController>& controller) = 0;
    virtual std::shared_ptr<OLWindowController> waitingRoomWindowController() const = 0;
};

class OLPromptaidWaitingRoomViewControllerFactory {
public:
    virtual ~OLPromptaidWaitingRoomViewControllerFactory() = default;

    /// Null when there is no view model.
    virtual std::shared_ptr<OLPromptaidWaitingRoom> newPromptaidWaitingRoomViewController() = 0;
};

class OLPromptaidWaitingRoomViewControllerFactoryImpl : public OLPromptaidWaitingRoomViewControllerFactory {
public:
    explicit OLPromptaidWaitingRoomViewControllerFactoryImpl(OLPromptaidWaitingRoomViewModelFactory viewModelFactory);

    std::shared_ptr<OLPromptaidWaitingRoom> newPromptaidWaitingRoomViewController() override;

private:
    const OLPromptaidWaitingRoomViewModelFactory m_viewModelFactory;
};

} // namespace ol
