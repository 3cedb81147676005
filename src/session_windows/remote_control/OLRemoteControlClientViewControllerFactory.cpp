#include "session_windows/remote_control/OLRemoteControlClientViewControllerFactory.h"

#include "dialogs/remote_printing/OLRemotePrintingWindowControllerFactory.h"
#include "foundation/Logging.h"
#include "session_windows/remote_control/OLRemoteControlClientViewController.h"
#include "session_windows/remote_control/OLRemoteControlTouchBarProperties.h"
#include "view_models/session_windows/remote_control/OLRemoteControlSessionRemoteScreenViewModel.h"

namespace ol {

OLRemoteControlClientViewControllerFactory::OLRemoteControlClientViewControllerFactory(
    std::shared_ptr<OLRemoteControlSessionRemoteScreenViewModel> viewModel, Services services)
    : m_viewModel(std::move(viewModel))
    , m_services(std::move(services))
{
}

std::shared_ptr<OLClientWindowContent>
OLRemoteControlClientViewControllerFactory::newControllerWithWantsAutolayout(bool)
{
    const auto& screen = *m_viewModel;
    OLClientViewController::Dependencies base{.scalingMediator = m_services.scalingMediator,
                                              .messageBoxFactory = m_services.messageBoxFactory};
    base.remoteCursorViewModel = screen.remoteCursorViewModelFactory.newRemoteCursorViewModel();
    base.remoteScreenViewModel = screen.remoteScreenViewModelFactory.newRemoteScreenViewModel();
    base.mouseViewModel = screen.mouseViewModelFactory.newRemoteScreenMouseViewModel();
    base.keyboardViewModel = screen.keyboardViewModelFactory.newRemoteScreenKeyboardViewModel();
    base.sessionRecordingViewModel = screen.sessionRecordingViewModelFactory.newSessionRecordingViewModel();
    const auto messages = screen.sessionMessageViewModelFactory.newRemoteScreenSessionMessageViewModel();
    const auto newComposition = screen.toolbarViewModelFactory.newToolbarViewModelComposition;
    base.titleViewModel = screen.titleViewModelFactory.newSessionTitleViewModel();
    if (!base.remoteCursorViewModel || !base.remoteScreenViewModel || !base.mouseViewModel || !base.keyboardViewModel
        || !messages || !newComposition || !base.titleViewModel)
        return nullptr;

    auto composition = newComposition();
    if (composition && !composition->isComplete()) {
        qCWarning(lcUi) << "The toolbar composition lacks a view model, so the remote screen gets no toolbar";
        composition = nullptr;
    }
    std::shared_ptr<OLRemoteControlTouchBarViewModel> touchBar;
    if (composition) {
        touchBar = m_services.touchBarFactory.newRemoteControlTouchBarViewModelWithVisibility(
            std::make_shared<OLRemoteControlTouchBarProperties>(composition));
    }

    return make<OLRemoteControlClientViewController>(
        std::move(base),
        OLRemoteControlClientViewController::SessionDependencies{
            .messagesViewModel = messages,
            .toolbarViewModelComposition = composition,
            .touchBarViewModel = touchBar,
            .remotePrintingViewModel = screen.remotePrintingClientViewModelFactory.newRemotePrintingClientViewModel(),
            .remotePrintingFactory = std::make_shared<OLRemotePrintingWindowControllerFactoryImpl>(),
            .feedbackWindowControllerFactory = m_services.feedbackWindowControllerFactory,
            .invitationFactory = m_services.invitationFactory,
            .loginMediator = m_services.loginMediator,
            .accountPictureLoaderFactory = m_services.accountPictureLoaderFactory,
        });
}

} // namespace ol
