#pragma once

#include <QColor>
#include <QRegion>

class QPainterPath;
class QRect;
class QPalette;

namespace ol {

/// Stronger than a card's border, since it is all that parts a menu or popover from the card beneath it.
QColor popupBorderColor(const QPalette& palette);

/// The pixels that the shape covers at least by half: what a window is cut to where it cannot be translucent.
QRegion maskOf(const QPainterPath& shape);
/// The same for a rectangle with round corners.
QRegion maskOf(const QRect& rect, int radius);

} // namespace ol
