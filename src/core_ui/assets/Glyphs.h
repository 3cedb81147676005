#pragma once

#include <QPainterPath>
#include <QString>

namespace ol {

/// The outline of the icon font's glyph of that name, in the unit square; empty if there is none.
QPainterPath glyphOutline(const QString& name);

/// The same outline, found by shaping the name through the font database: slower, but it needs no file of the font.
QPainterPath shapedGlyphOutline(const QString& name);

} // namespace ol
