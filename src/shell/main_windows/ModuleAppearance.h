#pragma once

#include "core_ui/theme/Theme.h"

#include <optional>

namespace ol {

class OLCustomizationProperties;

/// Invalid where the theme's colour holds. Can be observed.
QColor customTextColor(const OLCustomizationProperties& customization);
/// None for a module that is not customised. Can be observed.
std::optional<CustomerColors> customerColors(const OLCustomizationProperties& customization);

} // namespace ol
