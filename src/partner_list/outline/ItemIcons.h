#pragma once

#include "core_ui/theme/Roles.h"
#include "view_models/partner_list/outline/OLPLItemType.h"

#include <QIcon>

#include <optional>

namespace ol {

// Each gives nothing for `None` and for an unknown value. `emphasized` is for a selected row.

QIcon statusIcon(OLPLItemIconType type, bool emphasized = false);
QIcon groupIcon(OLPLItemGroupIconType type, bool emphasized = false);
/// An offline contact has no colour either.
std::optional<ColorRole> presenceColor(OLPLItemIndicatorType type);

} // namespace ol
