#pragma once

#include <QRect>

namespace ol {

/// Places `size` where it looks centred in `bounds`: in the middle across, and with the free height divided in the
/// golden ratio, the smaller share above. What is too large keeps its size and starts at the top or left edge.
QRect OLGoldenRectWithSizeInRect(QSize size, const QRect& bounds);

} // namespace ol
