/*
 * Places a size in the middle across and somewhat above the middle down.
 */
#include "foundation/OLGoldenRect.h"

#include <numbers>

namespace ol {

QRect OLGoldenRectWithSizeInRect(QSize size, const QRect& bounds)
{
    // About 0.382: of 100 free pixels, 38 go above.
    constexpr double shareAbove = 1 - 1 / std::numbers::phi;

    const QSize free = (bounds.size() - size).expandedTo({0, 0});
    return {bounds.topLeft() + QPoint(free.width() / 2, qRound(free.height() * shareAbove)), size};
}

} // namespace ol
