#include "core_ui/theme/OLColor.h"

#include "core_ui/theme/Palettes.h"

namespace ol {

QColor OLColor::colorWithName(QStringView name, const QWidget* widget)
{
    if (name == OLColorMainWindowBackgroundColor)
        return Theme::color(ColorRole::Window, widget);
    if (name == OLColorSessionPlayerVideoBackgroundColor)
        return Theme::color(ColorRole::Canvas, widget);
    // Mint marks things on top of a video, so it is the bright accent in both themes.
    if (name == OLMint)
        return Theme::color(ColorRole::Accent, Appearance::Dark);
    const auto role = colorRoleNamed(name);
    return role ? Theme::color(*role, widget) : QColor();
}

QColor OLColor::controlAccentColor(const QWidget* widget)
{
    return Theme::color(ColorRole::Accent, widget);
}

} // namespace ol
