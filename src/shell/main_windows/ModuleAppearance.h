#pragma once

#include "core_ui/theme/Theme.h"

#include <QString>

#include <optional>

namespace ol {

class OLCustomizationProperties;

/// Invalid where the theme's colour holds. Can be observed.
QColor customTextColor(const OLCustomizationProperties& customization);
/// None for a module that is not customised. Can be observed.
std::optional<CustomerColors> customerColors(const OLCustomizationProperties& customization);

/// An identifier or password that is not known yet shows as a dash.
QString orDash(const QString& value);

} // namespace ol
