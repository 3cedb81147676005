/*
 * Draws a bubble with an arrow next to an anchor widget and keeps it there while the anchor moves.
 * `pointAt` stores the target, watches the anchor and its ancestors through event filters, and
 * calls `place`. `place` measures the content, picks a side with room, moves the window and stores
 * the shape in `m_outline`, which `paintEvent` then draws. A later move or resize of a watched
 * widget, or a resize of the bubble itself, leads back to `place`, and hiding a watched widget
 * from within the program closes the bubble.
 */
#include "core_ui/windows/PopoverWindow.h"

#include "core_ui/controllers/OLDialogViewController.h"
#include "core_ui/theme/Popups.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Geometry.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>

namespace ol {
namespace {

constexpr int arrowLength = Gap::Small;
constexpr int cornerRadius = Metric::CardRadius;
constexpr int borderWidth = 1;

bool isVertical(Qt::Edge edge)
{
    return edge == Qt::TopEdge || edge == Qt::BottomEdge;
}

Qt::Edge opposite(Qt::Edge edge)
{
    if (isVertical(edge))
        return edge == Qt::TopEdge ? Qt::BottomEdge : Qt::TopEdge;
    return edge == Qt::LeftEdge ? Qt::RightEdge : Qt::LeftEdge;
}

/// The room that the arrow takes in a bubble on the `edge` side of its target.
QMargins arrowMargins(Qt::Edge edge)
{
    // Each comparison counts as 0 or 1, so one margin alone gets the arrow's length. A bubble
    // below its target has it at the top, facing the target.
    return QMargins(edge == Qt::RightEdge, edge == Qt::BottomEdge, edge == Qt::LeftEdge, edge == Qt::TopEdge)
           * arrowLength;
}

// Touches the target without covering it. `QRect::bottom()` is the last row inside, so a target
// with top 100 and height 20 ends at 119, and a frame below it starts at 120.
QRect beside(const QRect& target, Qt::Edge edge, QSize size)
{
    QRect frame(QPoint(), size);
    frame.moveCenter(target.center());
    switch (edge) {
    case Qt::TopEdge:
        frame.moveBottom(target.top() - 1);
        break;
    case Qt::BottomEdge:
        frame.moveTop(target.bottom() + 1);
        break;
    case Qt::LeftEdge:
        frame.moveRight(target.left() - 1);
        break;
    case Qt::RightEdge:
        frame.moveLeft(target.right() + 1);
        break;
    }
    return frame;
}

// Tries the preferred side, the one opposite, then the other two: for the bottom edge that is
// bottom, top, right, left.
Qt::Edge edgeWithRoom(const QRect& target, Qt::Edge preferred, QSize bodySize, const QRect& screen)
{
    const Qt::Edge across = isVertical(preferred) ? Qt::RightEdge : Qt::BottomEdge;
    for (const Qt::Edge edge : {preferred, opposite(preferred), across, opposite(across)}) {
        const QRect frame = beside(target, edge, bodySize.grownBy(arrowMargins(edge)));
        // Only a shift towards or away from the target rules a side out, as it would push the
        // bubble over the target. A shift along the side is fine, since the arrow can slide along
        // the body.
        const QPoint shift = movedInside(frame, screen).topLeft() - frame.topLeft();
        if ((isVertical(edge) ? shift.y() : shift.x()) == 0)
            return edge;
    }
    // No side has room, so `place` will push the bubble onto the screen even if it then covers the
    // target.
    return preferred;
}

QPainterPath outline(const QRect& bounds, Qt::Edge edge, QPoint target)
{
    // The pen is centred on the path, so half its width must lie inside the bounds or the border
    // would be cut off.
    constexpr qreal inset = borderWidth / 2.0;
    constexpr qreal clearance = cornerRadius + arrowLength;
    const QRectF body = QRectF(bounds.marginsRemoved(arrowMargins(edge))).adjusted(inset, inset, -inset, -inset);
    // Keeps the arrow off the rounded corners. With a clearance of 16, a side from 0 to 100 holds
    // the arrow's centre between 16 and 84, while one from 0 to 30 is too short and gets it at 15.
    const auto clamped = [](qreal value, qreal from, qreal to) {
        return to - from > 2 * clearance ? std::clamp(value, from + clearance, to - clearance) : (from + to) / 2;
    };

    // The arrow is the outer half of a diamond that sits on the body's side.
    const QPointF base = isVertical(edge) ? QPointF(clamped(target.x(), body.left(), body.right()),
                                                    edge == Qt::TopEdge ? body.bottom() : body.top())
                                          : QPointF(edge == Qt::LeftEdge ? body.right() : body.left(),
                                                    clamped(target.y(), body.top(), body.bottom()));
    const QPointF right(arrowLength, 0);
    const QPointF down(0, arrowLength);
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF({base - right, base - down, base + right, base + down, base - right}));

    QPainterPath path;
    path.addRoundedRect(body, cornerRadius, cornerRadius);
    // Uniting the shapes drops the line between body and arrow, so the border runs around both as
    // one.
    return path.united(arrow);
}

/// X11 may run without a compositor, and then shows black for what is translucent. There the window is cut to shape.
bool canBeTranslucent()
{
    return QGuiApplication::platformName() != u"xcb";
}

// The outline runs along the middle of the border, so a mask cut from it alone would lose the
// border's outer half.
QPainterPath withBorder(const QPainterPath& path)
{
    QPainterPathStroker stroker;
    stroker.setWidth(borderWidth);
    return path.united(stroker.createStroke(path));
}

} // namespace

PopoverWindow::PopoverWindow(bool transient)
    : OLWindow((transient ? Qt::Popup : Qt::Tool) | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground, canBeTranslucent());
    setAttribute(Qt::WA_WindowPropagation);
    setResizable(false);
    connect(this, &OLWindow::didResize, this, &PopoverWindow::place);
}

// `anchor` must not be null. It may be called again with another anchor, and the old filters are
// then removed first.
void PopoverWindow::pointAt(const QRect& rect, QWidget* anchor, Qt::Edge preferredEdge)
{
    m_anchor = anchor;
    m_rect = rect;
    m_preferredEdge = preferredEdge;

    for (QWidget* widget : std::exchange(m_watched, {})) {
        if (widget)
            widget->removeEventFilter(this);
    }
    // Goes up to and including the anchor's window, because a move of any of these changes where
    // the anchor is on screen.
    for (QWidget* widget = anchor; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched.append(widget);
    }
    // Asks about the present anchor and not the destroyed one: by the time the queued call runs,
    // the bubble may point at another widget and should stay.
    const auto closeIfAdrift = [this] {
        if (!m_anchor)
            close();
    };
    connect(anchor, &QObject::destroyed, this, closeIfAdrift, Qt::QueuedConnection);

    // The flags must be passed along, as `setParent` without them would turn the bubble into an
    // ordinary child. Changing the parent also hides a widget in Qt.
    if (parentWidget() != anchor->window())
        setParent(anchor->window(), windowFlags());
    place();
}

// A null rectangle stands for the whole anchor. The anchor must still exist.
QRect PopoverWindow::targetOnScreen() const
{
    const QRect rect = m_rect.isNull() ? m_anchor->rect() : m_rect;
    return {m_anchor->mapToGlobal(rect.topLeft()), rect.size()};
}

void PopoverWindow::place()
{
    if (!m_anchor || m_placing || isClosed())
        return;
    // Sizing the window below emits `didResize`, which is connected to this method and would start
    // it over.
    const QScopedValueRollback placing(m_placing, true);

    const QMargins border = QMargins() + borderWidth;
    const QRect target = targetOnScreen();
    const QRect screenRect = m_anchor->screen()->availableGeometry();
    sizeToFit();
    // `contentsRect` leaves out the margins of the last placement, so the measured body does not
    // depend on where the arrow was. Contents of 200 by 100 count as 202 by 102 with the border.
    const Qt::Edge edge = edgeWithRoom(target, m_preferredEdge, contentsRect().size().grownBy(border), screenRect);
    setContentsMargins(arrowMargins(edge) + border);
    // The new margins take room too, so the window is fitted again before its final size is used.
    sizeToFit();

    const QRect frame = movedInside(beside(target, edge, size()), screenRect);
    move(frame.topLeft());
    // The outline is in window coordinates, hence the target's centre less the frame's corner. If
    // the frame was shifted to stay on screen, the arrow still aims at the target.
    m_outline = outline(rect(), edge, target.center() - frame.topLeft());
    if (!canBeTranslucent())
        setMask(maskOf(withBorder(m_outline)));
    update();
}

bool PopoverWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised, and leaves
    // the bubble open.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        place();
    else if (event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return OLWindow::eventFilter(watched, event);
}

void PopoverWindow::keyPressEvent(QKeyEvent* event)
{
    const auto dialog = std::dynamic_pointer_cast<OLDialogViewController>(OLViewController::of(content()));
    if (dialog && event->matches(QKeySequence::Cancel))
        dialog->closeDialogCancel();
    else
        OLWindow::keyPressEvent(event);
}

// The attribute is set anew at each press, so a click elsewhere is still passed on. With an
// explicit rectangle it is left alone.
void PopoverWindow::mousePressEvent(QMouseEvent* event)
{
    // The click that closes it must not reach the button that would open it again.
    if (m_anchor && m_rect.isNull())
        setAttribute(Qt::WA_NoMouseReplay, targetOnScreen().contains(event->globalPosition().toPoint()));
    OLWindow::mousePressEvent(event);
}

void PopoverWindow::showEvent(QShowEvent*)
{
    // Qt gives a popup the keyboard, but leaves it to the popup to pass that on to a field.
    if (windowType() != Qt::Popup)
        return;
    // The focus chain is a ring that returns to this window. The walk ends there, or as soon as
    // some widget has the focus, so a field focused earlier keeps it.
    for (QWidget* widget = nextInFocusChain(); widget != this && !focusWidget(); widget = widget->nextInFocusChain()) {
        if (widget->testAttribute(Qt::WA_InputMethodEnabled) && widget->isVisible() && widget->isEnabled())
            widget->setFocus();
    }
}

void PopoverWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor border = popupBorderColor(palette());
    // Smoothed edge pixels would otherwise blend with whatever lies behind them in an opaque
    // window.
    if (!canBeTranslucent())
        painter.fillRect(rect(), border);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, borderWidth));
    // A popover's own ground is the surface, where another window's is the window colour.
    const bool hasOwnColor = backgroundColor() != palette().color(QPalette::Window);
    painter.setBrush(hasOwnColor ? backgroundColor() : Theme::color(ColorRole::Surface, this));
    painter.drawPath(m_outline);
}

} // namespace ol
