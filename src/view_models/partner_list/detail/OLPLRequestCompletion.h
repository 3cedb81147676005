#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"

#include <optional>

namespace ol {

/// Hears how a request about an item ended, at once or later. It may be empty.
using OLPLRequestCompletion = Callback<void(const std::optional<Error>&)>;

} // namespace ol
