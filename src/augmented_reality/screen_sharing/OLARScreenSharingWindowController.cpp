/*
 * Runs screen sharing from the expert's side: it owns the visible frame and an unseen child window
 * that covers the hole. The child's window number is what the view model gets when sharing starts,
 * so the child has to match the hole. Remote screen sizes pass through the calculations to
 * applyWindowProperties(), which places the frame, and followFrame() then aligns the child and
 * feeds the actual place back into the calculations. The frame appears once sharing has started
 * and closes when the state becomes NotSharing.
 */
#include "augmented_reality/screen_sharing/OLARScreenSharingWindowController.h"

#include "augmented_reality/ARErrors.h"
#include "augmented_reality/screen_sharing/OLARScreenShareWindow.h"

#include <QPushButton>
#include <QScreen>
#include <QtMath>

namespace ol {
namespace {

/// A resize that ends this near the maximum counts as having reached it.
constexpr int maximumSizeTolerance = 20;

// 20 by 64, the difference between the size of the frame and that of the hole.
constexpr QSize borderSize = QSize(0, 0).grownBy(OLARScreenShareWindow::border);

OLWindow* newUnseenWindow()
{
    // Takes neither input nor focus, so the expert can go on working with whatever lies under the
    // hole.
    auto* window = new OLWindow(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
                                | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    window->setBackgroundColor(Qt::transparent);
    // Without a compositor, transparent is black. An empty mask would mean none, so this one lies outside.
    window->setMask(QRect(-1, -1, 1, 1));
    return window;
}

} // namespace

OLARScreenSharingWindowController::OLARScreenSharingWindowController(
    std::shared_ptr<OLARScreenSharingViewModel> viewModel, std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_viewModel(std::move(viewModel))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

OLARScreenSharingWindowController::~OLARScreenSharingWindowController()
{
    // Null if the window was never loaded, since windowDidLoad() creates the child.
    if (m_childWindow)
        m_childWindow->deleteLater();
}

void OLARScreenSharingWindowController::didConstruct()
{
    observeChanges(this, m_viewModel->screenSharingState, [this](OLARScreenSharingState state) {
        if (state == OLARScreenSharingState::NotSharing && isWindowLoaded())
            close();
    });
    observe(this, m_viewModel->remoteScreenProperties, &OLARScreenSharingWindowController::remoteScreenDidChange);
}

OLWindow* OLARScreenSharingWindowController::createWindow()
{
    m_frame = new OLARScreenShareWindow;
    return m_frame;
}

void OLARScreenSharingWindowController::windowDidLoad()
{
    onClick(m_frame->stopButton(), &OLARScreenSharingWindowController::stopSharingAction);
    m_frame->didFinishResizing = weakCallback(this, &OLARScreenSharingWindowController::didFinishResizing);
    m_childWindow = newUnseenWindow();
    m_frame->addChildWindow(m_childWindow);

    prepareCalculations();
    const auto& properties = m_windowCalculations.windowProperties;
    // No aspect ratio yet: it is set once a remote size arrives.
    m_frame->setSizeLimits({properties.minSize, properties.maxSize});
    m_frame->resize(m_frame->allowedInnerSize(properties.size) + borderSize);
    m_frame->center();
    // Comes after centering, so that the center it records is the one where the frame really
    // stands.
    followFrame();

    // Applied last, because it builds on the center and short side that followFrame() has just
    // recorded.
    if (const auto remote = std::exchange(m_earlyRemoteScreen, std::nullopt))
        remoteScreenDidChange(*remote);
}

void OLARScreenSharingWindowController::showWindow()
{
    OLWindowController::showWindow();
    m_childWindow->orderFront();
}

void OLARScreenSharingWindowController::startSharing(OLARCompletion<OLARScreenSharingError> completion)
{
    // Called for its effect: m_frame and m_childWindow, which the next lines use, exist only once
    // the window has been created and loaded.
    window();
    prepareCalculations();
    followFrame();

    const auto didStart = [this,
                           completion = std::move(completion)](tl::expected<void, OLARScreenSharingError> result) {
        // The frame is shown or closed before the caller hears of the result.
        if (result)
            showWindow();
        else
            close();
        completion(result);
    };
    m_viewModel->startScreenSharing(m_childWindow->windowNumber(), weakCallback(this, didStart));
}

void OLARScreenSharingWindowController::stopSharingAction()
{
    // Does not close the window. That happens in the observer in didConstruct() when the state
    // becomes NotSharing.
    m_viewModel->stopScreenSharing(showingFailure(this, *m_messageBoxFactory));
}

void OLARScreenSharingWindowController::remoteScreenDidChange(const OLARRemoteScreenProperties& remote)
{
    // Checked before storing, so that an unusable size cannot replace a usable one that is waiting
    // for the window.
    if (!OLARScreenSharingWindowCalculations::isUsable(remote.size))
        return;
    if (!isWindowLoaded()) {
        m_earlyRemoteScreen = remote;
        return;
    }
    m_windowCalculations.update(remote);
    applyWindowProperties();
}

void OLARScreenSharingWindowController::prepareCalculations()
{
    // Leaves the whole border size free on each side: 1920 by 1080 becomes 1880 by 952.
    const QMargins inset(borderSize.width(), borderSize.height(), borderSize.width(), borderSize.height());
    m_windowCalculations.prepareForSharing(m_frame->screen()->geometry() - inset);
}

void OLARScreenSharingWindowController::applyWindowProperties()
{
    const auto properties = m_windowCalculations.windowProperties;
    // Also keeps the ratio below from dividing by zero.
    if (properties.size.isEmpty())
        return;

    m_frame->setSizeLimits(
        {properties.minSize, properties.maxSize, properties.size.height() / properties.size.width()});
    const QSize inner = m_frame->allowedInnerSize(properties.size);
    // Rounded one way when upright and the other when wide, so that turning the device back restores the place.
    const QPointF corner = properties.center - QPointF(inner.width(), inner.height()) / 2;
    // A 301 by 600 hole at (350, 100) has its center at (500.5, 400). Turned to 600 by 301, its
    // corner (200.5, 249.5) goes down to (200, 249). Turned back, (349.5, 99.5) goes up to (350,
    // 100) again.
    const auto whole = inner.height() < inner.width() ? qFloor<double> : qCeil<double>;
    m_frame->setFrame(QRect({whole(corner.x()), whole(corner.y())}, inner) + OLARScreenShareWindow::border);
    // setFrame() may have shifted the frame to keep it on the screen, so the real place is read
    // back.
    followFrame();
}

void OLARScreenSharingWindowController::followFrame()
{
    if (!m_childWindow)
        return;
    m_childWindow->setGeometry(m_frame->innerRect());

    // Without the border, or each word from the customer's device would share more than the expert has chosen.
    const QRectF region = m_frame->innerRect();
    m_windowCalculations.currentCenter = region.center();
    // Replaces the inset rectangle from prepareCalculations(), so later updates fit the region to
    // the full screen.
    m_windowCalculations.screenRect = m_frame->screen()->geometry();
    m_windowCalculations.windowShortSide = std::min(region.width(), region.height());
}

void OLARScreenSharingWindowController::didFinishResizing()
{
    const QSizeF spare = m_windowCalculations.windowProperties.maxSize - m_frame->size();
    if (std::min(spare.width(), spare.height()) <= maximumSizeTolerance)
        m_viewModel->windowDidFinishResizingToMaxSize();
}

} // namespace ol
