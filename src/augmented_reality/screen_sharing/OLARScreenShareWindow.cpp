/*
 * Draws the frame around the shared region and lets the expert move and resize it with the mouse
 * or the arrow keys. A press records a Drag, each move computes the new frame from that record,
 * and the release ends it. All resizing goes through resizeBy(), which works on the size of the
 * hole, has allowedInnerSize() limit it and adds the border again. Frames are then kept on a
 * screen by constrainFrameRect(), and resizeEvent() cuts the hole anew for each size.
 */
#include "augmented_reality/screen_sharing/OLARScreenShareWindow.h"

#include "augmented_reality/ARTexts.h"
#include "augmented_reality/screen_sharing/OLARScreenSharingWindowCalculations.h"
#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLImageView.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/OLColor.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Geometry.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace ol {
namespace {

constexpr int gripInset = 3;
// Larger than the side and bottom borders (10 and 22), so every visible point below the bar
// belongs to an edge.
constexpr int cornerReach = 24;
constexpr int keyStep = 10;

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    // No edge means the bar, which moves the frame. The top edge never occurs, so without the
    // bottom edge only left or right remains.
    if (!edges)
        return Qt::SizeAllCursor;
    if (!edges.testFlag(Qt::BottomEdge))
        return Qt::SizeHorCursor;
    if (edges.testFlag(Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    return edges.testFlag(Qt::RightEdge) ? Qt::SizeFDiagCursor : Qt::SizeVerCursor;
}

} // namespace

OLARScreenShareWindow::OLARScreenShareWindow()
    : OLWindow(Qt::Tool | Qt::FramelessWindowHint)
    , m_stopButton(ui::button(L10nGlobal::IDS_AR_SCREENSHARE_STOP))
{
    using namespace ui;

    setTitle(L10nGlobal::IDS_AR_SCREENSHARE_FRAME);
    setLevel(WindowLevel::Floating);
    Theme::setAppearance(this, Appearance::Dark);
    setBackgroundColor(OLColor::colorWithName(OLMint));

    QWidget* handle = withToolTip(glyphView(u"drag_indicator"_s, Metric::Icon, ColorRole::TextOnAccent),
                                  L10nGlobal::IDS_AR_SCREENSHARE_FRAME_HELP);
    setContent(Column{
        Row{handle, stretch, centered(m_stopButton)}.margins(border.left(), 0).height(border.top()),
        stretch,
    });

    // The pointer's shape follows the edge under it, and a move reaches this window only through tracking children.
    setMouseTracking(true);
    // Has to follow setContent(), since only children that exist by now are found.
    for (QWidget* child : findChildren<QWidget*>())
        child->setMouseTracking(true);
    // Otherwise the button would inherit the resize or move cursor that mouseMoveEvent() sets on
    // the window.
    m_stopButton->setCursor(Qt::ArrowCursor);

    addArrowKey(Qt::Key_Left, {-keyStep, 0});
    addArrowKey(Qt::Key_Right, {keyStep, 0});
    addArrowKey(Qt::Key_Up, {0, -keyStep});
    addArrowKey(Qt::Key_Down, {0, keyStep});
}

void OLARScreenShareWindow::addArrowKey(Qt::Key key, QPoint step)
{
    new QShortcut(key, this, this, [this, step] { setFrame(geometry().translated(step)); });
    // With Shift, the right or bottom edge moves: Shift+Left makes the hole 10 narrower. No mouse
    // release follows a key, so the end of the resize is reported here.
    new QShortcut(Qt::SHIFT | key, this, this, [this, step] {
        resizeBy(geometry(), step.x() != 0 ? Qt::RightEdge : Qt::BottomEdge, step);
        didFinishResizing();
    });
}

QRect OLARScreenShareWindow::constrainFrameRect(QRect frame, const QRect& screen)
{
    frame = movedInside(frame, screen);
    // Lifts a frame that is taller than the screen: on a screen 800 high, one of 900 ends at the
    // bottom with its top at -100.
    frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
    return frame;
}

QSize OLARScreenShareWindow::allowedInnerSize(QSizeF wanted) const
{
    // The minimum is applied last and so wins. With an aspect ratio, only the width counts from
    // here on, and the height is derived from it.
    QSizeF size = wanted.boundedTo(m_limits.maximum).expandedTo(m_limits.minimum);
    if (m_limits.aspectRatio)
        size.setHeight(size.width() * *m_limits.aspectRatio);

    // The stop button has to stay within reach, whatever shape the customer's screen claims to have.
    const QSizeF room = screen()->size().shrunkBy(border);
    // Scaled only when it does not fit, because scaled() would also enlarge. On a 1920 by 1080
    // screen the room is 1900 by 1016, so 600 by 1200 becomes 508 by 1016.
    if (size.boundedTo(room) != size)
        size = m_limits.aspectRatio ? size.scaled(room, Qt::KeepAspectRatio) : size.boundedTo(room);
    constexpr double least = OLARScreenSharingWindowCalculations::minimumSide;
    // Applied to each side by itself, so a very narrow shape gives up its ratio here.
    return size.expandedTo({least, least}).toSize();
}

void OLARScreenShareWindow::setFrame(const QRect& frame)
{
    // Uses the screen that the window is on now, so the arrow keys cannot carry the frame to
    // another one.
    setGeometry(constrainFrameRect(frame, screen()->geometry()));
}

Qt::Edges OLARScreenShareWindow::edgesAt(QPoint position) const
{
    Qt::Edges edges;
    if (position.y() >= border.top()) {
        edges.setFlag(Qt::LeftEdge, position.x() < cornerReach);
        edges.setFlag(Qt::RightEdge, position.x() >= width() - cornerReach);
        edges.setFlag(Qt::BottomEdge, position.y() >= height() - cornerReach);
    }
    return edges;
}

// `distance` is the whole way from `frame`, not from the last event, so rounding does not add up
// during a drag.
void OLARScreenShareWindow::resizeBy(const QRect& frame, Qt::Edges edges, QPoint distance)
{
    const bool isLeft = edges.testFlag(Qt::LeftEdge);
    const bool isSide = isLeft || edges.testFlag(Qt::RightEdge);
    const bool isBottom = edges.testFlag(Qt::BottomEdge);

    QSizeF wanted = frame.size().shrunkBy(border);
    if (isSide)
        wanted.rwidth() += isLeft ? -distance.x() : distance.x();
    if (isBottom)
        wanted.rheight() += distance.y();
    // The diagonal runs through (1, ratio). With a ratio of 2, a wanted 300 by 500 gives a width
    // of (300 + 1000) / 5 = 260, and allowedInnerSize() makes the height 520. The bottom edge
    // alone gives 500 / 2 = 250.
    if (const auto ratio = m_limits.aspectRatio; ratio && isBottom) {
        // A corner goes to the point of the diagonal that is nearest to the pointer.
        wanted.setWidth(isSide ? (wanted.width() + wanted.height() * *ratio) / (1 + *ratio * *ratio)
                               : wanted.height() / *ratio);
    }

    QRect resized(frame.topLeft(), allowedInnerSize(wanted).grownBy(border));
    // The right edge stays where it was when the left one is pulled, even if the limits changed
    // the width.
    if (isLeft)
        resized.moveRight(frame.right());
    setFrame(resized);
}

void OLARScreenShareWindow::mousePressEvent(QMouseEvent* event)
{
    // The edges are fixed at the press, and the pointer is kept in global coordinates because the
    // window moves under it.
    if (event->button() == Qt::LeftButton)
        m_drag = Drag{event->globalPosition().toPoint(), geometry(), edgesAt(event->position().toPoint())};
}

void OLARScreenShareWindow::mouseMoveEvent(QMouseEvent* event)
{
    // The button is checked too, in case a release never reached this window and left m_drag set.
    if (!m_drag || !event->buttons().testFlag(Qt::LeftButton)) {
        setCursor(cursorFor(edgesAt(event->position().toPoint())));
        return;
    }

    const QPoint pointer = event->globalPosition().toPoint();
    if (m_drag->edges) {
        resizeBy(m_drag->frame, m_drag->edges, pointer - m_drag->start);
        return;
    }
    // The pointer's screen decides, so a drag can cross to another one. Between screens there is
    // none, and the current screen is used.
    const QScreen* target = QGuiApplication::screenAt(pointer);
    const QRect moved(m_drag->frame.topLeft() + pointer - m_drag->start, size());
    setGeometry(constrainFrameRect(moved, (target ? target : screen())->geometry()));
}

void OLARScreenShareWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared before the callback runs. A plain move does not report a resize.
    if (const auto drag = std::exchange(m_drag, std::nullopt); drag && drag->edges)
        didFinishResizing();
}

void OLARScreenShareWindow::resizeEvent(QResizeEvent*)
{
    setMask(QRegion(rect()) - (rect() - border));
}

void OLARScreenShareWindow::paintEvent(QPaintEvent* event)
{
    OLWindow::paintEvent(event);

    const QIcon grip = icon(u"ar_screen_share_expand"_s);
    QRect place({}, naturalSize(grip));
    place.moveBottomRight(rect().bottomRight() - QPoint(gripInset, gripInset));
    QPainter painter(this);
    grip.paint(&painter, place);
}

} // namespace ol
