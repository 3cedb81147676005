/*
 * Paints a filled dot or a ring, as a widget of fixed size or straight through a painter. The
 * widget resolves its colour against the palette at each paint and then calls the free function,
 * which draws nothing for an invalid colour.
 */
#include "core_ui/controls/OLColoredCircleView.h"

#include <QPainter>

namespace ol {

OLColoredCircleView::OLColoredCircleView(Paint color, int diameter, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    setFixedSize(diameter, diameter);
}

QColor OLColoredCircleView::color() const
{
    return m_color.resolve(palette());
}

void OLColoredCircleView::setColor(Paint color)
{
    m_color = color;
    update();
}

void OLColoredCircleView::setHollow(bool hollow)
{
    m_hollow = hollow;
    update();
}

void OLColoredCircleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintDot(painter, rect(), color(), m_hollow);
}

void paintDot(QPainter& painter, const QRectF& rect, const QColor& color, bool hollow)
{
    if (!color.isValid())
        return;
    constexpr qreal RingWidth = 1.5;
    // A pen straddles the edge it follows, so a ring moves in by 0.75 on each side to keep its
    // whole stroke inside the rectangle.
    const qreal inset = hollow ? RingWidth / 2 : 0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hollow ? QPen(color, RingWidth) : QPen(Qt::NoPen));
    painter.setBrush(hollow ? QBrush() : QBrush(color));
    painter.drawEllipse(rect.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

} // namespace ol
