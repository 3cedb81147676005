#include "core_ui/theme/OLColor.h"

#include "core_ui/theme/Palettes.h"

namespace ol {

QColor OLColor::colorWithName(QStringView name)
{
    if (name == OLColorMainWindowBackgroundColor)
        return Theme::color(ColorRole::Window);
    if (name == OLColorSessionPlayerVideoBackgroundColor)
        return Theme::color(ColorRole::Canvas);
    // Mint marks things on top of a video, so it is the bright accent in both themes.
    if (name == OLMint)
        return Theme::color(ColorRole::Accent, Appearance::Dark);
    const auto role = colorRoleNamed(name);
    return role ? Theme::color(*role) : QColor();
}

QColor OLColor::controlAccentColor()
{
    return Theme::color(ColorRole::Accent);
}

} // namespace ol
