#pragma once

#include <QRect>

#include <algorithm>

namespace ol {

/// `rect`, moved as little as it takes to lie in `bounds`. If it is too large, its top left corner does.
inline QRect movedInside(QRect rect, const QRect& bounds)
{
    rect.moveLeft(std::max(bounds.left(), std::min(rect.left(), bounds.right() + 1 - rect.width())));
    rect.moveTop(std::max(bounds.top(), std::min(rect.top(), bounds.bottom() + 1 - rect.height())));
    return rect;
}

} // namespace ol
