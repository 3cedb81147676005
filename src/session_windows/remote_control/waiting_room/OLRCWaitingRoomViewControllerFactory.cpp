/*
 * Builds the content of a window whose remote control connection is still being set up: a title, a
 * status and a progress text, each bound to the view model. The factory asks for a fresh view
 * model at each call and places the resulting controller inside the general waiting room
 * controller, together with the customization. The title also goes to the view controller itself,
 * from the loading of the view until teardown.
 */
#include "session_windows/remote_control/waiting_room/OLRCWaitingRoomViewControllerFactory.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "session_base/client_window/OLWaitingRoomViewController.h"

namespace ol {

namespace ui {

struct OLRCWaitingRoomView {
    QLabel* titleLabel = centeredText(title());
    QLabel* status = centeredText(paragraph());
    QLabel* progress = centeredText(note());

    QWidget* root = Column{titleLabel, status, progress};
};

} // namespace ui

namespace {

class OLRCWaitingRoomViewController : public OLWaitingRoomContentViewControlling {
public:
    explicit OLRCWaitingRoomViewController(std::shared_ptr<OLRCWaitingRoomViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

    // Ends the title updates only; the label bindings made in loadView() are not touched here.
    void teardownWaitingRoomContentViewController() override { m_titleChanges.cancel(); }

protected:
    QWidget* loadView() override
    {
        // The struct merely carries pointers and may go at the end of the call; the widgets live
        // on under root.
        const ui::OLRCWaitingRoomView view;
        bindText(view.titleLabel, m_viewModel->title);
        bindText(view.status, m_viewModel->status);
        bindText(view.progress, m_viewModel->progress);
        return view.root;
    }

    void viewDidLoad() override { m_titleChanges = observe(this, m_viewModel->title, &OLViewController::setTitle); }

private:
    const std::shared_ptr<OLRCWaitingRoomViewModel> m_viewModel;
    Subscription m_titleChanges;
};

} // namespace

OLRCWaitingRoomViewControllerFactory::OLRCWaitingRoomViewControllerFactory(
    std::shared_ptr<OLRemoteControlSessionWaitingRoomViewModel> viewModel,
    std::shared_ptr<OLCustomizationProperties> customizationProperties)
    : m_viewModel(std::move(viewModel))
    , m_customizationProperties(std::move(customizationProperties))
{
}

// The layout wish is ignored: the result is the same for true and false.
std::shared_ptr<OLClientWindowContent> OLRCWaitingRoomViewControllerFactory::newControllerWithWantsAutolayout(bool)
{
    auto viewModel =
        m_viewModel ? m_viewModel->waitingRoomViewModelFactory.newRemoteControlWaitingRoomViewModel() : nullptr;
    if (!viewModel)
        return nullptr;
    return OLWaitingRoomViewController::create(make<OLRCWaitingRoomViewController>(std::move(viewModel)),
                                               m_customizationProperties);
}

} // namespace ol
