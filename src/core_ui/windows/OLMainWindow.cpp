/*
 * Keeps a window's background in step with its appearance: the constructor picks the colour once,
 * and each change of appearance picks it again, from the theme or by name.
 */
#include "core_ui/windows/OLMainWindow.h"

#include "core_ui/theme/OLColor.h"
#include "core_ui/theme/Theme.h"

namespace ol {

OLMainWindow::OLMainWindow()
{
    connect(this, &OLWindow::didChangeEffectiveAppearance, this, &OLMainWindow::updateBackgroundColor);
    updateBackgroundColor();
}

void OLMainWindow::updateBackgroundColor()
{
    setBackgroundColor(Theme::appearanceOf(this) == Appearance::Dark
                           ? Theme::color(ColorRole::Window, this)
                           : OLColor::colorWithName(OLColorMainWindowBackgroundColor, this));
}

} // namespace ol
