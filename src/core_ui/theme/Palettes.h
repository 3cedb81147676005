#pragma once

#include "core_ui/theme/Theme.h"

#include <QPalette>

#include <optional>

namespace ol {

/// Where a palette carries a role. The status colours have no place: they follow from light or dark.
std::optional<QPalette::ColorRole> paletteRoleFor(ColorRole role);

QPalette customerPalette(const CustomerColors& colors);

/// The role that is spelled so in the code, such as "SecondaryText".
std::optional<ColorRole> colorRoleNamed(QStringView name);

} // namespace ol
