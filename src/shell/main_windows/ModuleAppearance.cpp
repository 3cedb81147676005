#include "shell/main_windows/ModuleAppearance.h"

#include "view_models/ui_base/OLCustomizationProperties.h"

namespace ol {

QColor customTextColor(const OLCustomizationProperties& customization)
{
    return customization.hasCustomProperties.get() ? customization.textColor.get().value_or(QColor()) : QColor();
}

std::optional<CustomerColors> customerColors(const OLCustomizationProperties& customization)
{
    const std::optional<QColor> background = customization.backgroundColor.get();
    if (!background && !customization.hasCustomProperties.get())
        return std::nullopt;

    // A customer's logo and colours were chosen for a light window, whatever the theme is now.
    return CustomerColors{.background = background.value_or(Theme::color(ColorRole::Window, Appearance::Light)),
                          .text = customTextColor(customization)};
}

} // namespace ol
