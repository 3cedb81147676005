#pragma once

#include <QPainterPath>
#include <QString>

namespace ol {

/// The outline of the icon font's glyph of that name, in the unit square; empty if there is none.
QPainterPath glyphOutline(const QString& name);

} // namespace ol
