/*
 * Turns a paint into a concrete colour for a palette, and picks a text colour to stand on it.
 */
#include "core_ui/controls/Paint.h"

#include "core_ui/theme/Theme.h"

namespace ol {

QColor Paint::resolve(const QPalette& palette) const
{
    if (const ColorRole* role = std::get_if<ColorRole>(&m_source))
        return Theme::color(*role, palette);
    return std::get<QColor>(m_source);
}

QColor Paint::readableText(const QPalette& palette) const
{
    const QColor ground = resolve(palette);
    if (m_source == decltype(m_source)(ColorRole::Accent))
        return Theme::color(ColorRole::TextOnAccent, palette);
    // Green weighs most in `qGray`: pure yellow gives 215 and gets `Text`, pure red 87 and gets
    // `TextOnAccent`. An unset paint counts as black.
    const bool groundIsLight = qGray(ground.rgb()) > 140;
    return Theme::color(groundIsLight ? ColorRole::Text : ColorRole::TextOnAccent, Appearance::Light);
}

} // namespace ol
