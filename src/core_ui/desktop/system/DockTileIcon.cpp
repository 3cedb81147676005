/*
 * Reduces a dock tile's state to a label and a whole percentage, and paints these over a plain
 * icon. The drawing helpers work in one fixed square, and the painter's scale fits their marks to
 * each pixmap size.
 */
#include "core_ui/desktop/system/DockTileIcon.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/theme/Theme.h"

#include <QPainter>

#include <cmath>

namespace ol {

namespace {

/// Everything is drawn on a square of this side, and scaled.
constexpr int side = 128;

/// The task bar does not follow our theme, so the marks look the same in both.
QColor markColor(ColorRole role)
{
    return Theme::color(role, Appearance::Light);
}

void drawPill(QPainter& painter, const QRectF& rect, ColorRole role)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(markColor(role));
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
}

void drawBadge(QPainter& painter, const QString& label)
{
    constexpr int height = 60;
    constexpr int padding = 12;

    QFont font = Theme::font(TypeStyle::Strong);
    font.setPixelSize(height * 2 / 3);
    const QFontMetrics metrics(font);
    const QString text = metrics.elidedText(label.simplified(), Qt::ElideRight, side - 2 * padding);
    // The width is at least the height, so a short label gets a circle: text 22 wide needs 22 + 24
    // = 46 and gets 60. Eliding to 104 keeps the widest badge at 128, the whole side.
    const int width = std::max(height, metrics.horizontalAdvance(text) + 2 * padding);
    const QRectF badge(side - width, 0, width, height);

    drawPill(painter, badge, ColorRole::Bad);
    painter.setFont(font);
    painter.setPen(markColor(ColorRole::TextOnAccent));
    painter.drawText(badge, Qt::AlignCenter, text);
}

void drawProgress(QPainter& painter, int percent)
{
    const QRectF track(4, side - 32, side - 8, 28);
    drawPill(painter, track, ColorRole::Text);
    drawPill(painter, track.adjusted(2, 2, -2, -2), ColorRole::Surface);
    if (percent == 0)
        return;
    QRectF bar = track.adjusted(5, 5, -5, -5);
    // The bar starts as a circle 18 wide, which leaves room for its round ends, and grows to 110:
    // 50 percent gives 64.
    bar.setWidth(std::lerp(bar.height(), bar.width(), percent / 100.0));
    drawPill(painter, bar, ColorRole::Accent);
}

} // namespace

DockTileMarks DockTileMarks::of(const DockTile& tile)
{
    DockTileMarks marks{tile.badgeLabel.get().value_or(QString()), std::nullopt};
    // NaN would pass through the clamp and cannot be rounded, so it counts as 0. 0.426 becomes 43,
    // and 1.7 becomes 100.
    if (const auto progress = tile.progress.get())
        marks.percent = std::isnan(*progress) ? 0 : qRound(std::clamp(*progress, 0.0, 1.0) * 100);
    return marks;
}

QIcon dockTileIcon(const QIcon& plain, const DockTileMarks& marks)
{
    QIcon icon;
    for (const int size : {32, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        plain.paint(&painter, pixmap.rect());
        // Scaled only now, because the plain icon is painted in the pixmap's own pixels. At size
        // 32 the factor is 0.25.
        painter.scale(double(size) / side, double(size) / side);
        if (marks.percent)
            drawProgress(painter, *marks.percent);
        if (!marks.badge.isEmpty())
            drawBadge(painter, marks.badge);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace ol
