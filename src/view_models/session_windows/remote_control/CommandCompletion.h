#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"

namespace ol {

/// Hears, on the main thread, how a command to the remote computer ended. An error is shown to the user.
using CommandCompletion = Callback<void(const Result<>&)>;

} // namespace ol
