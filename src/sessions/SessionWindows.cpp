#include "sessions/SessionWindows.h"

#include "session_base/SessionBaseTexts.h"
#include "session_base/client_window/OLClientWindow.h"
#include "session_base/client_window/OLWaitingRoomViewController.h"
#include "session_base/widget_panel/Widgets.h"
#include "session_windows/remote_control/waiting_room/OLPromptaidWaitingRoom.h"

#include <utility>

namespace ol {

std::shared_ptr<OLWidgetPanelWindowControllerFactoryImpl> sessionPanelFactory(const SessionPanelViewModels& viewModels,
                                                                              const UISessionServices& services,
                                                                              OLLeaveSessionController::Kind kind)
{
    return make<OLWidgetPanelWindowControllerFactoryImpl>(
        viewModels.widgetPanelViewModelFactory,
        make<OLLeaveSessionControllerFactoryImpl>(kind, viewModels.leaveSessionViewModelFactory,
                                                  services.messageBoxFactory),
        make<OLWidgetAbstractViewControllerFactoryImpl>(viewModels.widgetAbstractViewModelFactory,
                                                        viewModels.localCameraViewModelFactory));
}

WidgetPanelOptions sessionPanelOptions(const UISessionServices& services,
                                       std::shared_ptr<OLUISessionState> uiSessionState)
{
    return {
        .uiSessionState = std::move(uiSessionState),
        .defaultWidgetOrder = {OLWidgetIdentifier::sessionList},
        .grabbingConfiguration = services.grabbingConfiguration,
        .messageBoxFactory = services.messageBoxFactory,
        .preferencesMediator = services.preferencesMediator,
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .sessionListTitle = L10nGlobal::IDS_WIDGET_SESSIONLIST_TITLE_RC,
    };
}

std::shared_ptr<OLWidgetPanel> joinSharedPanel(const SessionPanelViewModels& viewModels,
                                               const SharedPanelCallbacks& callbacks, const UISessionServices& services,
                                               OLLeaveSessionController::Kind kind,
                                               std::shared_ptr<OLUISessionState> uiSessionState)
{
    OLWidgetPanelWindowControllerMultipleSessionFactoryImpl factory(sessionPanelFactory(viewModels, services, kind),
                                                                    callbacks.createdPanelCallback,
                                                                    callbacks.getSharedPanelCallback);
    return factory.newWidgetPanelWithScalingMediator(sessionPanelOptions(services, std::move(uiSessionState)));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the reset can make the window's owner let it go.
void resetAndClose(std::shared_ptr<OLClientWindow> window)
{
    if (!window)
        return;
    window->resetClientWindowContent();
    window->close();
}

void PendingSession::open(const OLPromptaidWaitingRoomViewModelFactory& viewModelFactory,
                          const UISessionServices& services)
{
    const auto room =
        OLPromptaidWaitingRoomViewControllerFactoryImpl(viewModelFactory).newPromptaidWaitingRoomViewController();
    const auto frame = OLWaitingRoomViewController::create(room, services.customizationProperties);
    if (!frame)
        return;

    const auto window = services.clientWindowFactory->newClientWindowController();
    window->setClientWindowContentViewController(frame);
    m_waitingRoomWindowController = window;
    room->setWaitingRoomWindowController(window);
}

} // namespace ol
