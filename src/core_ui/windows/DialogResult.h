#pragma once

namespace ol {

/// How a dialog, sheet or file panel ended. Any end other than OK counts as Cancel.
enum class DialogResult { Cancel = 0, OK = 1 };

} // namespace ol
