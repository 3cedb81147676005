/*
 * Hosts one piece of session content at a time, and swaps it when the view model's content type
 * changes. showContentOfType picks a factory for the type, and
 * setClientWindowContentViewController tears down the old content, installs the new and fits the
 * window to it. m_fittedSize remembers the size the window last gave itself, which tells a size
 * chosen by the user from an automatic one. Calls into content and callbacks may come back to this
 * object, so several methods copy or empty a member before they make such a call.
 */
#include "session_base/client_window/OLClientWindow.h"

#include "core_ui/theme/Roles.h"
#include "core_ui/windows/Geometry.h"
#include "session_base/OLLeaveSessionController.h"
#include "session_base/screen/OLImageBufferView.h"

#include <QScreen>

#include <algorithm>

namespace ol {

namespace {

/// How much of the screen a window takes by itself.
constexpr double screenShare = 0.9;

} // namespace

OLClientWindow::OLClientWindow() = default;

OLClientWindow::~OLClientWindow()
{
    releaseContent();
}

void OLClientWindow::setClientWindowContentViewController(std::shared_ptr<OLClientWindowContent> content)
{
    if (content == m_content)
        return;

    // Tearing down the old content may drop the last outside reference to this object, so one is
    // held until the end.
    const auto self = sharedFrom(this);
    releaseContent();
    if (!content)
        return;

    m_content = content;
    // New content starts without a fitted size, so a size the user gave the old content does not
    // count for it.
    m_fittedSize.reset();
    OLWindow* const ownWindow = window();
    setContentViewController(content);
    // The plain pointer to the content is enough, because releaseContent cancels this observation
    // before it lets the content go.
    m_titleChanges = observe(
        this, [shown = content.get()] { return shown->title(); },
        [this](const QString& title) { window()->setTitle(title); });
    m_toolbarController = content->toolbarController();
    if (m_toolbarController)
        m_toolbarController->activateWithWindow(ownWindow);
    setTouchBar(ownWindow, content->makeTouchBar());
    content->setupViewController();

    // New content grows from the middle of the old.
    const QPoint center = ownWindow->geometry().center();
    fitToContent();
    if (ownWindow->isVisible() && ownWindow->windowState() == Qt::WindowNoState) {
        // If the window grew by 200 by 100 from its top left corner, its centre went 100 right and
        // 50 down, and this takes it back by as much.
        ownWindow->move(ownWindow->pos() + center - ownWindow->geometry().center());
        moveInto(ownArea());
    }
    ownWindow->makeFirstResponder(content->viewInitialFirstResponder());
}

void OLClientWindow::setClientWindowContentViewModel(
    std::shared_ptr<OLClientWindowContentViewModel> viewModel, ClientWindowContentFactories contentViewFactories,
    const std::shared_ptr<OLLeaveSessionControllerFactory>& leaveSessionControllerFactory)
{
    // Stopped first, so that the old view model cannot ask for a type while the factories are
    // being exchanged. Forgetting the type lets the same type be built again for the new session.
    m_contentTypeChanges.cancel();
    m_contentType.reset();
    m_viewModel = std::move(viewModel);
    m_factories = std::move(contentViewFactories);
    m_leaveSessionController =
        leaveSessionControllerFactory ? leaveSessionControllerFactory->newLeaveSessionController() : nullptr;
    // Comes last because showContentOfType needs the factories in place.
    if (m_viewModel)
        m_contentTypeChanges = observe(this, m_viewModel->contentType, &OLClientWindow::showContentOfType);
}

void OLClientWindow::showContentOfType(OLClientWindowContentType type)
{
    if (type == m_contentType)
        return;

    const auto factory = std::ranges::find_if(
        m_factories, [type](const auto& candidate) { return candidate && candidate->contentType() == type; });
    const auto content = factory == m_factories.end() ? nullptr : (*factory)->newControllerWithWantsAutolayout(false);
    // A type without a factory, or a factory that makes nothing, leaves the present content
    // standing.
    if (!content)
        return;

    setClientWindowContentViewController(content);
    // Installing content can lead to another swap. If that has happened, the type belongs to
    // content that is already gone.
    if (m_content != content)
        return;
    // Recorded only now, since releaseContent clears it during the swap.
    m_contentType = type;
    if (!window()->isVisible())
        showWindowInVisibleScreen();
}

void OLClientWindow::resetClientWindowContent()
{
    const auto self = sharedFrom(this);
    m_contentTypeChanges.cancel();
    m_factories.clear();
    m_leaveSessionController.reset();
    releaseContent();
    // Released after the content, so that the view model is still there during the teardown.
    m_viewModel.reset();
    // Whatever it asks is about a session that has gone.
    if (isWindowLoaded())
        window()->olEndSheetWithReturnCode(DialogResult::Cancel);
}

void OLClientWindow::releaseContent()
{
    m_contentType.reset();
    // Emptied before the teardown, so that a nested call finds nothing and the content is torn
    // down once. The local pointer keeps it alive to the end.
    const auto content = std::exchange(m_content, nullptr);
    if (!content)
        return;

    m_titleChanges.cancel();
    if (const auto toolbarController = std::exchange(m_toolbarController, nullptr))
        toolbarController->deactivateWithWindow(window());
    window()->setFooter(nullptr);
    content->teardownViewController();
    setContentViewController(nullptr);
}

void OLClientWindow::showWindowInVisibleScreen()
{
    OLWindow* const ownWindow = window();
    // A window that has been moved before keeps its place; Qt sets WA_Moved for it.
    if (!ownWindow->isVisible() && !ownWindow->testAttribute(Qt::WA_Moved)) {
        ownWindow->center();
        QRect frame = ownWindow->frameGeometry();
        const QRect area = ownArea();
        frame.moveCenter({area.center().x(), frame.center().y()});
        ownWindow->move(movedInside(frame, area).topLeft());
    }
    showWindow();
    // Checked again once shown, as the window's border and title bar may not count in the frame
    // before that.
    moveIntoScreen();
}

void OLClientWindow::moveIntoScreen()
{
    moveInto(window()->screen()->availableGeometry());
}

void OLClientWindow::moveInto(const QRect& area)
{
    const QRect frame = window()->frameGeometry();
    const QRect inside = movedInside(frame, area);
    if (inside != frame && !window()->isFullScreen() && !window()->isMaximized())
        window()->move(inside.topLeft());
}

QRect OLClientWindow::ownArea()
{
    const QRect screen = window()->screen()->availableGeometry();
    // The strip at the right is spared only while at least half the screen is left. With 1000
    // pixels and 600 to spare, at most 400 remain, so the whole screen is used.
    const QRect beside = screen.adjusted(Gap::Large, 0, -m_roomAtRight, 0);
    return m_roomAtRight > 0 && beside.width() >= screen.width() / 2 ? beside : screen;
}

void OLClientWindow::registerForWindowClose(Callback<void()> callback)
{
    m_closeCallbacks.push_back(std::move(callback));
}

void OLClientWindow::fitToContent()
{
    if (!m_content || window()->isFullScreen() || window()->isMaximized())
        return;

    // On a screen of 1920 by 1080 the share is 1728 by 972, cut to the own area if that is
    // smaller, and then less the toolbar's height.
    const QSize available = (window()->screen()->availableGeometry().size() * screenShare).boundedTo(ownArea().size())
                            - QSize(0, Metric::ToolbarHeight);
    QSize size = m_content->contentSizeForAvailableSize(available);
    const bool isSizedByUser = m_fittedSize && *m_fittedSize != window()->size();
    if (isSizedByUser) {
        const QSize proportions = validPictureSize(m_content->contentAspectRatio());
        if (proportions.isEmpty())
            return;
        // Keeps the width the user chose and derives the height: 1280 wide at 16 to 9 gives 720.
        size = proportions.scaled(window()->width(), maximumPictureExtent, Qt::KeepAspectRatio);
    } else if (const QSize maximum = validPictureSize(m_content->maximumSize()); !maximum.isEmpty()) {
        size = size.boundedTo(maximum);
    }
    if (size.isEmpty())
        return;

    window()->setContentSize(size);
    // Reads the size back from the window, which may differ from the one asked for. A user's size
    // is not recorded, so it goes on counting as the user's.
    if (!isSizedByUser)
        m_fittedSize = window()->size();
    if (window()->isVisible())
        moveIntoScreen();
}

bool OLClientWindow::windowShouldClose()
{
    // The member may be reset while the question is open, so a copy keeps the controller alive
    // until it is answered.
    const auto leaveSessionController = m_leaveSessionController;
    return !leaveSessionController || leaveSessionController->shouldLeaveSession(window());
}

void OLClientWindow::closeForUser()
{
    // A close callback may reset the window, and the session has to be left all the same.
    const auto leaveSessionController = m_leaveSessionController;
    close();
    if (leaveSessionController)
        leaveSessionController->leaveSession();
}

void OLClientWindow::windowWillClose()
{
    // A change of type after this would show the closed window again.
    m_contentTypeChanges.cancel();
    // The list is emptied before the calls, so each callback runs for one close only, and one
    // registered meanwhile waits for the next.
    for (const auto& callback : std::exchange(m_closeCallbacks, {}))
        callback();
}

} // namespace ol
