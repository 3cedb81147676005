/*
 * Supplies the border colour of popups and the region a window is cut to. A rectangle becomes a
 * rounded path, which is painted into an image whose alpha is then reduced to a mask.
 */
#include "core_ui/theme/Popups.h"

#include "core_ui/theme/Theme.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace ol {

QColor popupBorderColor(const QPalette& palette)
{
    return Theme::mix(Theme::color(ColorRole::Border, palette), Theme::color(ColorRole::Text, palette), 0.15);
}

QRegion maskOf(const QPainterPath& shape)
{
    // Rounded outwards, so that partly covered edge pixels are counted too.
    const QRect bounds = shape.boundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return {};

    // Drawn without antialiasing, the four corners of a rounded shape would all differ.
    QImage coverage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image starts at its own origin, so the shape is moved there and the region moved back.
    painter.fillPath(shape.translated(-bounds.topLeft()), Qt::black);
    painter.end();
    return QRegion(QBitmap::fromImage(coverage.createAlphaMask(Qt::ThresholdAlphaDither))).translated(bounds.topLeft());
}

QRegion maskOf(const QRect& rect, int radius)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    return maskOf(shape);
}

} // namespace ol
