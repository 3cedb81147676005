/*
 * Draws a pretend remote computer into one QImage and serves it to the views of a session. Pointer
 * positions arrive in image pixels; toDesktop() maps them for DesktopPicture, which answers a
 * drag, press, scroll or key with the rectangle to repaint. redraw() paints that part, lowers its
 * colours and tells the viewers that are still alive. Changed display settings go through
 * refresh(), which gives the image its size, so it has to run before mouse input: toDesktop()
 * divides by that size. A timer moves the picture on if image() was read since the last step.
 */
#include "sample_host/session_base/SampleRemoteDesktop.h"

#include <QPainter>

#include <algorithm>
#include <span>
#include <utility>

namespace ol::sample {

using namespace std::chrono_literals;

namespace {

QImage arrowCursor()
{
    QImage image(20, 26, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon{{1, 1}, {1, 20}, {6, 16}, {10, 24}, {13, 22}, {10, 15}, {16, 15}});
    return image;
}

void reduceColors(QImage& image, const QRect& rect, OLColorDepth depth)
{
    if (depth == OLColorDepth::Full)
        return;
    // Low keeps 3 bits of red, 3 of green and 2 of blue, so 0xFF9ABCDE becomes 0xFF80A0C0. The
    // other mask keeps 5, 6 and 5 bits. Grayscale ignores the mask.
    const QRgb mask = depth == OLColorDepth::Low ? 0xFFE0E0C0 : 0xFFF8FCF8;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)) + rect.left(), size_t(rect.width())))
            pixel = depth == OLColorDepth::Grayscale ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel & mask;
    }
}

// Objects, so that each can follow the desktop for as long as it lives.
struct Screen : Object, OLRemoteScreenViewModel {};

struct Cursor : Object, OLRemoteCursorViewModel {
    std::shared_ptr<SampleRemoteDesktop> desktop;
};

} // namespace

void SampleRemoteDesktop::didConstruct()
{
    // The tuple reads what affects the whole picture, the selected monitor by way of shownArea().
    // A new setting of that kind belongs in it, or changing it repaints nothing.
    observe(
        this,
        [this] {
            return std::tuple(shownArea(), resolution(), colorDepth(), showsWallpaper(), showsSingleWindow(),
                              isLocked());
        },
        &SampleRemoteDesktop::refresh);
    observe(this, isMoving, [this](bool moves) {
        if (moves)
            m_animation.startRepeating(this, 100ms, [this] {
                if (std::exchange(m_wasPainted, false))
                    redraw(m_picture.advance());
            });
        else
            m_animation.stop();
    });
}

OLRemoteScreenViewModelFactory SampleRemoteDesktop::remoteScreenViewModelFactory()
{
    return {[self = sharedFrom(this)] {
        const auto screen = make<Screen>();
        screen->imageBufferViewModel = self->newImageBufferViewModel();
        // The callback takes a plain pointer: a shared one would keep the screen alive through its
        // own observation.
        observe(screen.get(), self->size,
                [screen = screen.get()](QSizeF newSize) { screen->remoteOriginalSize.set(newSize); });
        return screen;
    }};
}

OLRemoteCursorViewModelFactory SampleRemoteDesktop::remoteCursorViewModelFactory()
{
    return {[self = sharedFrom(this)] {
        const auto cursor = make<Cursor>();
        cursor->desktop = self;
        cursor->image.set(arrowCursor());
        // The tip of the arrow, the first point of the polygon in arrowCursor().
        cursor->hotSpot.set({1, 1});
        observe(cursor.get(), self->showsRemoteCursor,
                [cursor = cursor.get()](bool shown) { cursor->isShown.set(shown); });
        observe(cursor.get(), self->m_pointer,
                [cursor = cursor.get()](QPoint position) { cursor->position.set(position); });
        return cursor;
    }};
}

OLRemoteScreenMouseViewModelFactory SampleRemoteDesktop::mouseViewModelFactory()
{
    return {[self = sharedFrom(this)] { return self; }};
}

OLRemoteScreenKeyboardViewModelFactory SampleRemoteDesktop::keyboardViewModelFactory()
{
    return {[self = sharedFrom(this)] { return self; }};
}

const QImage& SampleRemoteDesktop::image() const
{
    m_wasPainted = true;
    return m_image;
}

std::shared_ptr<OLImageBufferViewModel> SampleRemoteDesktop::newImageBufferViewModel()
{
    auto viewer = std::make_shared<OLImageBufferViewModel>();
    viewer->imageBufferProcessor = sharedFrom(this);
    // Viewers are held weakly, so closed ones leave expired entries behind. They are dropped here
    // to keep the list from growing.
    std::erase_if(m_viewers, [](const auto& former) { return former.expired(); });
    m_viewers.push_back(viewer);
    return viewer;
}

void SampleRemoteDesktop::showNotice(const QString& text)
{
    redraw(m_picture.setNotice(text));
    m_noticeTimeout.start(this, 3s, [this] { redraw(m_picture.setNotice({})); });
}

void SampleRemoteDesktop::refresh()
{
    const int monitors = shownArea().width() / DesktopPicture::monitorSize.width();
    // Each side is limited on its own: 100 x 3000 becomes 320 x 2160. With both monitors at 1280 x
    // 720 the image is 2560 x 720.
    const QSize monitor = resolution().expandedTo({320, 200}).boundedTo({3840, 2160});
    const QSize wanted(monitors * monitor.width(), monitor.height());
    if (wanted != m_image.size()) {
        // The new image has undefined content until the redraw below. It is in place before size
        // changes, so an observer of size that reads the image gets the new one.
        m_image = QImage(wanted, QImage::Format_RGB32);
        size.set(wanted);
    }
    redraw(DesktopPicture::bounds);
}

QRect SampleRemoteDesktop::shownArea() const
{
    const int number = selectedMonitor();
    if (number < 0 || number >= numberOfMonitors)
        return DesktopPicture::bounds;
    return {QPoint(number * DesktopPicture::monitorSize.width(), 0), DesktopPicture::monitorSize};
}

QPoint SampleRemoteDesktop::toDesktop(QPoint position) const
{
    // Multiplies before dividing, so that whole numbers lose little. With monitor 1 shown, (0, 0)
    // maps to the left edge of that monitor, not of the desktop.
    const QRect area = shownArea();
    return area.topLeft()
           + QPoint(position.x() * area.width() / m_image.width(), position.y() * area.height() / m_image.height());
}

void SampleRemoteDesktop::redraw(const QRect& desktopRect)
{
    const QRect area = shownArea();
    // A null rectangle intersects nothing, so a step that changed nothing ends here.
    if (!desktopRect.intersects(area))
        return;

    const QTransform toImage =
        QTransform::fromScale(double(m_image.width()) / area.width(), double(m_image.height()) / area.height())
            .translate(-area.x(), -area.y());
    // Rounds outwards, so that half-covered pixels are repainted too: at a scale of 1.5, x from 11
    // to 21 maps to 16.5 to 31.5 and becomes 16 to 32.
    const QRect changed = toImage.mapRect(QRectF(desktopRect)).toAlignedRect() & m_image.rect();

    QPainter painter(&m_image);
    // Set before the transform, because the clip is in image pixels.
    painter.setClipRect(changed);
    painter.setTransform(toImage);
    m_picture.paint(painter, desktopRect, {showsWallpaper(), showsSingleWindow(), isLocked()});
    // The painter has to let go of the image before reduceColors() writes to its pixels directly.
    painter.end();
    reduceColors(m_image, changed, colorDepth());

    // A callback must not ask for a new image buffer view model, which would change the list
    // during the loop.
    for (const auto& weakViewer : m_viewers) {
        if (const auto viewer = weakViewer.lock())
            viewer->invalidateRectCallback(changed);
    }
}

void SampleRemoteDesktop::mouseMoved(QPoint position)
{
    m_pointer.set(position);
    redraw(m_picture.drag(toDesktop(position)));
}

void SampleRemoteDesktop::mouseDown(Qt::MouseButton, QPoint position)
{
    // The click that unlocks is not passed on to the picture. Unlocking repaints through the
    // observation in didConstruct().
    if (isLocked())
        isLocked.set(false);
    else
        redraw(m_picture.press(toDesktop(position)));
}

void SampleRemoteDesktop::mouseUp(Qt::MouseButton, QPoint)
{
    m_picture.release();
}

void SampleRemoteDesktop::scrollWheel(QPoint angleDelta, QPoint)
{
    // One step for each event, whatever its size: 120 gives 1, -240 gives -1.
    redraw(m_picture.scroll(std::clamp(angleDelta.y(), -1, 1)));
}

void SampleRemoteDesktop::keyDown(const OLKeyStroke& stroke)
{
    if (isLocked())
        isLocked.set(false);
    else
        redraw(m_picture.type(stroke.key, stroke.text));
}

} // namespace ol::sample
