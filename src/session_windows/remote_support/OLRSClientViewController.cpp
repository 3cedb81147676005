/*
 * Shows the partner's screen in a tab of the support window and keeps the tab in step with a
 * content controller. Any change of that controller or of its content leads to showContent(),
 * which takes the old view out, puts the new one in and then tells the delegate whether there is a
 * screen. Selecting the tab triggers a session, or brings up the separate window if the screen has
 * popped out. The buttons pass closing and popping out on to the content controller.
 */
#include "session_windows/remote_support/OLRSClientViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLColoredView.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Strings.h"
#include "session_base/client_window/OLClientWindowContent.h"
#include "session_windows/remote_support/RemoteSupportTexts.h"

#include <utility>

namespace ol {

namespace ui {

struct OLRSClientView {
    QLabel* partnerName = heading();
    QPushButton* popoutButton = button(L10nGlobal::IDS_RS_POP_OUT, u"open_in_new"_s);
    QPushButton* closeButton = destructiveButton(L10nGlobal::IDS_RS_END_REMOTE_CONTROL);
    OLColoredView* frameView = new OLColoredView(ColorRole::Canvas);

    QWidget* root =
        Column{
            Row{partnerName, stretch, popoutButton, closeButton}.margins(Gap::Large, Gap::Small),
            grow(frameView),
        }
            .gap(Gap::None);
};

} // namespace ui

OLRSClientViewController::OLRSClientViewController(std::shared_ptr<OLRSScreenModuleViewModel> viewModel,
                                                   const RemoteSupportServices& services)
    : m_screenModuleViewModel(std::move(viewModel))
{
    // The false keeps a new screen in the tab instead of popping it out at once.
    if (m_screenModuleViewModel->startupRCFactory.newRemoteControlRemoteScreenListViewModel)
        m_contentController.set(make<OLRSContentController>(m_screenModuleViewModel, services, false));
}

// Defined here because the header only declares the view struct, and unique_ptr needs the complete
// type to delete it.
OLRSClientViewController::~OLRSClientViewController() = default;

void OLRSClientViewController::didConstruct()
{
    observeChanges(this, &OLRSClientViewController::content, &OLRSClientViewController::showContent);
}

QWidget* OLRSClientViewController::loadView()
{
    m_view = std::make_unique<ui::OLRSClientView>();
    bindText(m_view->partnerName, [this] { return content() ? content()->title() : QString(); });
    bindDisabled(m_view->popoutButton, showingWaitingRoom);
    onClick(m_view->popoutButton, &OLRSClientViewController::popoutClientView);
    onClick(m_view->closeButton, &OLRSClientViewController::closeConnection);
    return m_view->root;
}

void OLRSClientViewController::setContentController(std::shared_ptr<OLRSContentController> controller)
{
    m_contentController.set(std::move(controller));
}

bool OLRSClientViewController::isSessionRunning() const
{
    return contentController() && contentController()->isSessionRunning();
}

std::shared_ptr<OLClientWindowContent> OLRSClientViewController::content() const
{
    return contentController() ? contentController()->clientWindowViewController() : nullptr;
}

void OLRSClientViewController::showContent(const std::shared_ptr<OLClientWindowContent>& content)
{
    // A new controller may bring the same content, or null may follow null; neither must tear
    // anything down or notify the delegate.
    if (content == m_shownContent)
        return;

    // After a change of controller, contentController() is already the new one, so the owner of
    // the old content is remembered separately. Weakly, because that owner may be gone; its
    // content is then torn down.
    const auto formerOwner = std::exchange(m_ownerOfShownContent, contentController()).lock();
    if (const auto former = std::exchange(m_shownContent, content)) {
        // Or Qt would pass the focus on to the chat, with whatever is being typed for the partner's computer.
        if (OLWindow* shownIn = window(); shownIn && view()->isAncestorOf(shownIn->focusWidget()))
            shownIn->makeFirstResponder(nullptr);
        // Content on its way into a window of its own keeps running.
        if (!formerOwner || !formerOwner->hasPopoutWindow())
            former->teardownViewController();
        // Needed even for content that lives on, so that its next window can take the view.
        former->removeViewFromSuperview();
    }

    if (content) {
        // Called for its effect: it makes sure that loadView() has run, without which m_view would
        // still be null.
        view();
        embedSubview(m_view->frameView, content->view());
        if (OLWindow* shownIn = OLWindow::of(content->view()))
            shownIn->makeFirstResponder(content->viewInitialFirstResponder());
        content->setupViewController();
    } else if (m_tabView) {
        m_tabView->selectPreviousItem();
    }
    showingWaitingRoom.set(false);

    if (const auto window = delegate.lock()) {
        if (content)
            window->clientSessionDidTriggered();
        else
            window->switchToWebView();
    }
}

void OLRSClientViewController::didSelect(OLTabView* tabView)
{
    // With the screen in its own window, the tab has nothing to show. The support window goes back
    // to its web view first, then the popped out window comes forward, and no second session is
    // triggered.
    if (const auto controller = contentController(); controller && controller->hasPopoutWindow()) {
        if (const auto window = delegate.lock())
            window->switchToWebView();
        controller->showPopupWindow();
        return;
    }
    m_tabView = tabView;
    m_screenModuleViewModel->triggerRemoteControlSession();
}

void OLRSClientViewController::closeConnection()
{
    if (const auto controller = contentController())
        controller->closeSession();
}

void OLRSClientViewController::popoutClientView()
{
    // Repeats the condition that disables the button, because popOutRemoteControlSession() gets
    // here without it.
    if (const auto controller = contentController(); controller && !showingWaitingRoom())
        controller->popoutClientView();
}

} // namespace ol
