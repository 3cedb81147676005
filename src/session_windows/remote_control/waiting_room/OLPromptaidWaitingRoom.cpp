/*
 * Shows a customer a heading and a message while a request waits for a supporter. The factory
 * makes a view model with the default message and wraps it in a view controller. Handing over the
 * window controller then connects the view model to that window and starts it, so this must happen
 * before anything can show the window through the view model. When the view disappears, the
 * outgoing connection is aborted.
 */
#include "session_windows/remote_control/waiting_room/OLPromptaidWaitingRoom.h"

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "session_windows/remote_control/waiting_room/WaitingRoomTexts.h"

namespace ol {

namespace ui {

struct OLPromptaidWaitingRoomView {
    // Declared before root because members are initialised in the order of their declaration, and
    // root takes this pointer.
    QLabel* message = centeredText(note());

    QWidget* root = Column{centeredText(wrapping(title(L10nGlobal::IDS_WAITING_FOR_PARTNER))), message};
};

} // namespace ui

namespace {

class OLPromptaidWaitingRoomViewController : public OLPromptaidWaitingRoom {
public:
    explicit OLPromptaidWaitingRoomViewController(std::shared_ptr<OLPromptaidWaitingRoomViewModel> viewModel)
        : m_waitingRoomViewModel(std::move(viewModel))
    {
        setTitle(L10nGlobal::IDS_WAITING_FOR_PARTNER);
    }

    void setWaitingRoomWindowController(const std::shared_ptr<OLWindowController>& controller) override
    {
        // Keeps this object alive to the end of the call, since start() may close the window and
        // so drop other references to it.
        const auto self = sharedFrom(this);
        m_windowController = controller;
        // Both callbacks are in place before start(), which may already need them.
        m_waitingRoomViewModel->showWindowCallback = weakCallback(controller.get(), &OLWindowController::showWindow);
        m_waitingRoomViewModel->closeWindowCallback = weakCallback(controller.get(), &OLWindowController::close);
        m_waitingRoomViewModel->start();
    }

    std::shared_ptr<OLWindowController> waitingRoomWindowController() const override
    {
        return m_windowController.lock();
    }

    // Nothing to undo: this class holds no subscription that would need cancelling.
    void teardownWaitingRoomContentViewController() override {}

protected:
    QWidget* loadView() override
    {
        const ui::OLPromptaidWaitingRoomView view;
        bindText(view.message, m_waitingRoomViewModel->message);
        return view.root;
    }

    void viewWillDisappear() override { m_waitingRoomViewModel->abortOutgoingConnection(); }

private:
    const std::shared_ptr<OLPromptaidWaitingRoomViewModel> m_waitingRoomViewModel;
    std::weak_ptr<OLWindowController> m_windowController;
};

} // namespace

OLPromptaidWaitingRoomViewControllerFactoryImpl::OLPromptaidWaitingRoomViewControllerFactoryImpl(
    OLPromptaidWaitingRoomViewModelFactory viewModelFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
{
}

std::shared_ptr<OLPromptaidWaitingRoom>
OLPromptaidWaitingRoomViewControllerFactoryImpl::newPromptaidWaitingRoomViewController()
{
    auto viewModel = m_viewModelFactory.newPromptaidWaitingRoomViewModelWithDefaultMessage(
        L10nGlobal::IDS_PROMPTAID_WAITING_ROOM_MESSAGE);
    // Passes a missing view model on as null, so the constructor can rely on having one.
    return viewModel ? make<OLPromptaidWaitingRoomViewController>(std::move(viewModel)) : nullptr;
}

} // namespace ol
