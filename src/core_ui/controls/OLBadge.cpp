/*
 * Sizes and paints pill-shaped badges, both for a label widget and for item delegates. The widget
 * keeps a text and a colour and passes them to the same free functions that delegates call, so
 * both look alike. Measuring and painting take their font from one helper; with different fonts
 * the text would no longer fit its pill.
 */
#include "core_ui/controls/OLBadge.h"

#include "core_ui/theme/Theme.h"

#include <QPainter>

#include <algorithm>

namespace ol {
namespace {

QFont badgeFont()
{
    QFont font = Theme::font(TypeStyle::Small);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

OLBadge::OLBadge(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(badgeFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void OLBadge::setColor(Paint color)
{
    m_color = color;
    update();
}

QSize OLBadge::sizeHint() const
{
    return badgeSize(text());
}

QSize OLBadge::minimumSizeHint() const
{
    return sizeHint();
}

void OLBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBadge(painter, rect(), text(), palette(), m_color);
}

QSize badgeSize(const QString& text)
{
    const QFontMetrics metrics(badgeFont());
    const int height = metrics.height() + 2;
    // The rounded ends get about half a font height each: a font height of 14 and a text 20 wide
    // give 34 by 16. Empty text has no width but keeps its height.
    return {text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + height - 2, height};
}

QSize tightBadgeSize(const QString& text)
{
    const QFontMetrics metrics(badgeFont());
    const int height = metrics.height();
    // By its ink, since a symbol such as a star can take far more room than it fills.
    const int ink = std::min(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).width());
    // At a height of 14, ink 5 wide gives max(14, 12), a circle, and ink 20 wide gives 27.
    return {text.isEmpty() ? 0 : std::max(height, ink + height / 2), height};
}

void paintBadge(QPainter& painter, const QRect& rect, const QString& text, const QPalette& palette, Paint color)
{
    if (text.isEmpty())
        return;
    painter.save();
    Theme::drawPanel(painter, rect, rect.height() / 2.0, color.resolve(palette));
    painter.setFont(badgeFont());
    painter.setPen(color.readableText(palette));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace ol
