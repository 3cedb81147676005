/*
 * Ties the life of one window to a controller. The first call to window() creates the window,
 * fills it, connects its signals to the virtual hooks and then announces it; later calls return
 * the same one. Showing, closing and cancelling go through window(), so they load it if need be,
 * while visibility and release look at m_window alone. A controller that no one else owns can hold
 * itself through m_instance, which the window's willClose signal clears.
 */
#include "core_ui/controllers/OLWindowController.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controllers/WindowNotifications.h"
#include "foundation/NotificationCenter.h"

namespace ol {

OLWindowController::OLWindowController() = default;

OLWindowController::~OLWindowController()
{
    // Null if the window was never loaded or has already been deleted, as m_window is a QPointer.
    if (!m_window)
        return;

    // The window is detached and its signals cut before it closes, so that this close reaches no
    // hook: the derived part of the controller is already gone here.
    m_window->setWindowController(nullptr);
    m_window->disconnect(this);
    m_window->close();
    m_window->deleteLater();
}

OLWindow* OLWindowController::window()
{
    if (m_window)
        return m_window;

    // Keeps the controller alive to the end of loading, even if a hook or an observer drops the
    // last other reference.
    const auto self = sharedFrom(this);
    OLWindow* created = createWindow();
    // Set before loadWindow() runs, so that a call to window() from there returns this window
    // instead of creating a second one.
    m_window = created;
    created->setWindowController(this);
    if (QWidget* content = loadWindow())
        created->setContent(content);
    // Connected only once the content is in, so signals sent while it is being put in reach no
    // hook. windowDidLoad() may already trigger them.
    connectHooks();
    windowDidLoad();
    NotificationCenter::post(OLWindowControllerDidLoadWindowNotification, this);
    return created;
}

void OLWindowController::connectHooks()
{
    // Takes signals without arguments. The shared pointer keeps the controller alive while the
    // hook runs, and the hook is skipped if there is none to be had. The call through the member
    // pointer is virtual, so overrides run.
    const auto forward = [this](void (OLWindow::*event)(), void (OLWindowController::*hook)()) {
        connect(m_window, event, this, [this, hook] {
            if (const auto self = sharedFrom(this))
                (*self.*hook)();
        });
    };
    // The window holds its controller until the close is through.
    connect(m_window, &OLWindow::willClose, this, [this] { setInstance(nullptr); });
    forward(&OLWindow::willClose, &OLWindowController::windowWillClose);
    // Connected directly because it carries a DialogResult, which `forward` cannot pass on.
    connect(m_window, &OLWindow::didClose, this, &OLWindowController::windowDidClose);
    forward(&OLWindow::didBecomeKey, &OLWindowController::windowDidBecomeKey);
    forward(&OLWindow::didResignKey, &OLWindowController::windowDidResignKey);
    forward(&OLWindow::didMiniaturize, &OLWindowController::windowDidMiniaturize);
    forward(&OLWindow::didDeminiaturize, &OLWindowController::windowDidDeminiaturize);
    forward(&OLWindow::didMove, &OLWindowController::windowDidMove);
    forward(&OLWindow::didResize, &OLWindowController::windowDidResize);
    forward(&OLWindow::didEndLiveResize, &OLWindowController::windowDidEndLiveResize);
    forward(&OLWindow::didChangeScreen, &OLWindowController::windowDidChangeScreen);
    forward(&OLWindow::willEnterFullScreen, &OLWindowController::windowWillEnterFullScreen);
    forward(&OLWindow::willExitFullScreen, &OLWindowController::windowWillExitFullScreen);
    forward(&OLWindow::didEndSheet, &OLWindowController::windowDidEndSheet);
}

bool OLWindowController::isWindowVisible() const
{
    return m_window && m_window->isOnScreen();
}

void OLWindowController::showWindow()
{
    window()->makeKeyAndOrderFront();
}

void OLWindowController::close()
{
    // A controller in the middle of its release must not load a window just to close it, so
    // without a window this does nothing then.
    const bool isBeingReleased = weakFrom(this).expired();
    if (m_window || !isBeingReleased)
        window()->close();
}

void OLWindowController::setInstance(std::shared_ptr<OLWindowController> instance)
{
    // After the swap the former instance sits in the parameter and is let go only when that dies.
    // Clearing may destroy this controller, so nothing may touch a member after the swap.
    m_instance.swap(instance);
}

void OLWindowController::setContentViewController(std::shared_ptr<OLViewController> controller)
{
    // The former controller, and with it the view it owns, lives until the window has taken the
    // new content. Without a window the view is not loaded yet; the default loadWindow() fetches
    // it later.
    const auto former = std::exchange(m_contentViewController, std::move(controller));
    if (m_window)
        m_window->setContent(m_contentViewController ? m_contentViewController->view() : nullptr);
}

OLWindow* OLWindowController::createWindow()
{
    return new OLWindow;
}

QWidget* OLWindowController::loadWindow()
{
    return m_contentViewController ? m_contentViewController->view() : nullptr;
}

void OLWindowController::closeForUser()
{
    window()->close();
}

void OLWindowController::cancelOperation()
{
    // Other kinds of window ignore the request.
    if (window()->isDialog() || window()->windowType() == Qt::Popup)
        window()->performClose();
}

} // namespace ol
