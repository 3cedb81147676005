#pragma once

#include "view_models/ui_base/OLCustomizationProperties.h"

namespace ol::sample {

/// Gives a module the colours, logo and texts of a made-up customer.
void customize(OLCustomizationProperties& properties);

} // namespace ol::sample
