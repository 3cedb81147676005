/*
 * Takes a support session's remote control from start to end. When it starts, a list view model
 * reports a screen, for which content is made and published through m_content for a tab to show.
 * Popping out moves that content into a client window and empties m_content; closing leaves the
 * session and clears both places. Observers of m_content can call back into this object at once,
 * so members are updated before they are told, and local references keep objects alive meanwhile.
 */
#include "session_windows/remote_support/OLRSContentController.h"

#include "session_base/OLLeaveSessionController.h"
#include "session_base/client_window/OLClientWindow.h"
#include "session_base/screen/OLClientSessionScalingMediator.h"
#include "session_windows/remote_control/OLRemoteControlClientViewControllerFactory.h"
#include "view_models/session_windows/remote_control/OLRemoteControlSessionRemoteScreenViewModel.h"

#include <utility>

namespace ol {

OLRSContentController::OLRSContentController(std::shared_ptr<OLRSScreenModuleViewModel> viewModel,
                                             RemoteSupportServices services, bool popoutImmediately)
    : m_screenModuleViewModel(std::move(viewModel))
    , m_services(std::move(services))
    , m_popoutImmediately(popoutImmediately)
{
}

OLRSContentController::~OLRSContentController()
{
    closeSession();
}

void OLRSContentController::didConstruct()
{
    // Not done in the constructor, because a weak reference needs a shared owner, which exists
    // only after construction.
    m_screenModuleViewModel->setStandaloneDelegate(weakFrom(this));
}

void OLRSContentController::remoteControlStarted()
{
    // Held here as well: a screen that is reported at once can pop out, which lets the list go.
    const auto list = m_screenModuleViewModel->startupRCFactory.newRemoteControlRemoteScreenListViewModel();
    // Stored before start(), so that a pop-out during start() can clear it without the list being
    // put back afterwards.
    m_remoteScreenListViewModel = list;
    if (!list)
        return;
    list->delegate = weakFrom(this);
    list->start();
}

void OLRSContentController::addedRemoteScreenWithViewModel(
    const std::shared_ptr<OLRemoteControlSessionRemoteScreenViewModel>& viewModel)
{
    if (!viewModel)
        return;

    // Set before the content is published, so that an observer already finds the session running
    // and able to pop out.
    m_clientWindowContentViewModel = viewModel;
    m_leaveSessionControllerFactory = OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(
        viewModel->leaveSessionViewModelFactory, m_services.messageBoxFactory);
    m_leaveSessionController = m_leaveSessionControllerFactory->newLeaveSessionController();

    OLRemoteControlClientViewControllerFactory factory(
        viewModel, {
                       .touchBarFactory = m_services.touchBarViewModelFactory,
                       .scalingMediator = std::make_shared<OLClientSessionScalingMediator>(),
                       .messageBoxFactory = m_services.messageBoxFactory,
                       .feedbackWindowControllerFactory = m_services.feedbackWindowControllerFactory,
                       .accountPictureLoaderFactory = m_services.accountPictureLoaderFactory,
                   });
    // Content for a tab asks for autolayout; content that pops out at once does not:
    // m_popoutImmediately = true passes false.
    m_content.set(factory.newControllerWithWantsAutolayout(!m_popoutImmediately));

    if (m_popoutImmediately)
        popoutClientView();
}

void OLRSContentController::popoutClientView()
{
    // A second call ends here, since the first has cleared the view model; there is never a second
    // window for one screen.
    if (!m_clientWindowContentViewModel || !m_leaveSessionControllerFactory)
        return;

    const auto self = sharedFrom(this);
    const auto window = m_services.clientWindowFactory->newClientWindowController();
    // Assigned before m_content is emptied: the tab then sees hasPopoutWindow() as true and leaves
    // the content running instead of tearing it down.
    m_popoutClientWindowController = window;
    const auto content = m_content();
    m_content.set(nullptr);
    // The host has just heard that the tab is empty, and may have ended the session over it.
    if (m_popoutClientWindowController != window)
        return;

    window->leaveRoomAtRight(m_roomAtRight);
    window->setClientWindowContentViewModel(m_clientWindowContentViewModel, {}, m_leaveSessionControllerFactory);
    window->setClientWindowContentViewController(content);
    window->showWindowInVisibleScreen();
    // The captured pointer is only compared, so a late callback from an earlier window cannot
    // clear a newer one.
    window->registerForWindowClose(weakCallback(this, [this, closing = window.get()] {
        if (closing == m_popoutClientWindowController.get())
            cleanPopoutWindowHandling();
    }));

    // From here isSessionRunning() is false, but m_leaveSessionController stays, so closeSession()
    // can still leave the session.
    m_remoteScreenListViewModel.reset();
    m_clientWindowContentViewModel.reset();
    m_screenModuleViewModel->remoteScreenDidPopout();
}

void OLRSContentController::showPopupWindow()
{
    if (m_popoutClientWindowController)
        m_popoutClientWindowController->showWindowInVisibleScreen();
}

void OLRSContentController::closeSession()
{
    const auto self = sharedFrom(this);
    // Keeps the list alive until the end, as this call may come from the list itself.
    const auto list = m_remoteScreenListViewModel;

    // Taken before it is told: leaving can remove the screen, which leads back here.
    if (const auto leaveSessionController = std::exchange(m_leaveSessionController, nullptr))
        leaveSessionController->leaveSessionWithType(OLLeaveSessionType::ByProgram);
    m_remoteScreenListViewModel.reset();

    // A copy, because closing can run the callback that empties the member.
    if (const auto window = m_popoutClientWindowController)
        window->close();
    // The window's callback does not reach a controller that is being released.
    cleanPopoutWindowHandling();

    m_clientWindowContentViewModel.reset();
    m_content.set(nullptr);
}

void OLRSContentController::cleanPopoutWindowHandling()
{
    // Emptied before the reset, so a repeated or nested call finds null and the window is reset
    // once.
    if (const auto window = std::exchange(m_popoutClientWindowController, nullptr))
        window->resetClientWindowContent();
}

} // namespace ol
