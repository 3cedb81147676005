#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"

namespace ol::ui {

/// The width of the partner list's forms and pickers.
inline constexpr int PartnerDialogWidth = 420;

/// The top of a dialog: a glyph on a tinted tile, and the title, which elides so that a long name never widens the
/// dialog.
inline QWidget* dialogHeader(const QString& glyph, QLabel* titleLabel)
{
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QWidget* tile = Row{glyphView(glyph, Metric::Icon, ColorRole::Accent)}
                        .margins(Gap::Small)
                        .background(ColorRole::Selection)
                        .radius(Metric::CardRadius);
    return Row{centered(tile), grow(titleLabel)}.gap(Gap::Medium);
}

} // namespace ol::ui
