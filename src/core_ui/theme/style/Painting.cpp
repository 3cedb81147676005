/*
 * Draws the small marks and lines of the style and picks colours by a widget's state. Shapes are
 * laid out around the origin and then moved to the middle of the given rectangle, so they keep
 * their size whatever its size. Helpers that change the painter's settings restore them.
 */
#include "core_ui/theme/style/Painting.h"

namespace ol::painting {
namespace {

void stroke(QPainter& painter, const QPolygonF& points, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
    painter.restore();
}

// Angles turn clockwise, as y grows downwards: at 90 the tip at (0, 1.75) moves to (-1.75, 0) and
// points left. Anything but left, up and right counts as down.
int degreesFromDown(Qt::ArrowType direction)
{
    switch (direction) {
    case Qt::LeftArrow:
        return 90;
    case Qt::UpArrow:
        return 180;
    case Qt::RightArrow:
        return 270;
    default:
        return 0;
    }
}

} // namespace

QColor inkOf(ColorRole role, const QStyleOption& option)
{
    return isEnabled(option) ? colorOf(role, option) : option.palette.color(QPalette::Disabled, QPalette::WindowText);
}

QColor veil(const QStyleOption& option, double opacity)
{
    // Setting the alpha replaces whatever the text colour had.
    QColor color = colorOf(ColorRole::Text, option);
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

void drawChevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction, const QColor& color)
{
    const QPolygonF down({{-3.5, -1.75}, {0, 1.75}, {3.5, -1.75}});
    // Turned about the origin before it is moved; the other way round it would swing away from the
    // centre.
    stroke(painter, QTransform().rotate(degreesFromDown(direction)).map(down).translated(rect.center()), color);
}

void drawDropArrow(QPainter& painter, const QRectF& rect, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The centre is rounded to whole pixels, which keeps the flat top edge even.
    painter.drawPolygon(QPolygonF({{-4, -2}, {4, -2}, {0, 2.25}}).translated(rect.center().toPoint()));
    painter.restore();
}

void drawCheckMark(QPainter& painter, const QRectF& rect, const QColor& color)
{
    stroke(painter, QPolygonF({{-4, 0.25}, {-1.25, 3}, {4, -3}}).translated(rect.center()), color);
}

void drawRule(QPainter& painter, const QRect& rect, Qt::Orientation orientation, const QStyleOption& option)
{
    const QSize size = orientation == Qt::Horizontal ? QSize(rect.width(), 1) : QSize(1, rect.height());
    painter.fillRect(centered(size, rect), colorOf(ColorRole::Border, option));
}

QRect centered(const QSize& size, const QRect& rect)
{
    return {rect.topLeft() + QPoint((rect.width() - size.width()) / 2, (rect.height() - size.height()) / 2), size};
}

} // namespace ol::painting
