/*
 * Fills a set of customization properties with fixed sample colours, a logo and texts.
 */
#include "sample_host/ui_base/SampleCustomization.h"

#include "core_ui/assets/Assets.h"
#include "foundation/Strings.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

void customize(OLCustomizationProperties& properties)
{
    constexpr QColor cream(0xFB, 0xF1, 0xE1);
    constexpr QColor brown(0x5A, 0x2E, 0x12);

    properties.backgroundColor.set(cream);
    properties.textColor.set(brown);
    // Tinted like the text, so that the logo stands out from the cream ground.
    properties.customLogoImage.set(icon(u"park"_s, brown));
    properties.title.set(u"Alder Lane IT"_s);
    properties.text.set(u"Welcome to our help desk. We will be with you in a moment."_outside);
    // Set last, so that whoever reacts to the flag finds the other values in place.
    properties.hasCustomProperties.set(true);
}

} // namespace ol::sample
