#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"

namespace ol::ui {

/// The width of the partner list's forms and pickers.
inline constexpr int PartnerDialogWidth = 420;

/// The top of a dialog: a glyph on a tinted tile, and the heading beside it.
inline QWidget* dialogHeader(const QString& glyph, QLabel* heading)
{
    QWidget* tile = Row{glyphView(glyph, Metric::Icon, ColorRole::Accent)}
                        .margins(Gap::Small)
                        .background(ColorRole::Selection)
                        .radius(Metric::CardRadius);
    return Row{centered(tile), grow(wrapping(heading))}.gap(Gap::Medium);
}

} // namespace ol::ui
