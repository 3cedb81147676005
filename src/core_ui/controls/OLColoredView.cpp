/*
 * Paints a background, an outline and edge lines beneath the widget's children. The setters store
 * a value and ask for a repaint; colours are resolved only while painting, so they follow the
 * current palette.
 */
#include "core_ui/controls/OLColoredView.h"

#include "core_ui/theme/Theme.h"

#include <QPainter>

namespace ol {

OLColoredView::OLColoredView(Paint color, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
}

QColor OLColoredView::color() const
{
    return m_color.resolve(palette());
}

void OLColoredView::setColor(Paint color)
{
    m_color = color;
    update();
}

void OLColoredView::setBorderColor(Paint color)
{
    m_borderColor = color;
    update();
}

void OLColoredView::setCornerRadius(int radius)
{
    m_cornerRadius = radius;
    update();
}

void OLColoredView::setHairlines(Qt::Edges edges)
{
    m_hairlines = edges;
    update();
}

void OLColoredView::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

void OLColoredView::paintEvent(QPaintEvent*)
{
    const QColor fill = color();
    const QColor border = m_borderColor.resolve(palette());
    if (!fill.isValid() && !border.isValid() && !m_hairlines)
        return;

    QPainter painter(this);
    // Set on the painter, so it holds for the hairlines below as well; child widgets paint
    // themselves and are not affected.
    painter.setOpacity(m_opacity);
    // A plain rectangle is enough for square corners without an outline. An outline needs the
    // panel even at radius 0.
    if (m_cornerRadius > 0 || border.isValid())
        Theme::drawPanel(painter, rect(), m_cornerRadius, fill, border);
    else if (fill.isValid())
        painter.fillRect(rect(), fill);

    // Hairlines come last, to lie over the fill, and use the theme's border colour rather than the
    // outline's.
    const QColor hairline = Theme::color(ColorRole::Border, this);
    if (m_hairlines & Qt::TopEdge)
        painter.fillRect(0, 0, width(), 1, hairline);
    if (m_hairlines & Qt::BottomEdge)
        painter.fillRect(0, height() - 1, width(), 1, hairline);
    if (m_hairlines & Qt::LeftEdge)
        painter.fillRect(0, 0, 1, height(), hairline);
    if (m_hairlines & Qt::RightEdge)
        painter.fillRect(width() - 1, 0, 1, height(), hairline);
}

} // namespace ol
