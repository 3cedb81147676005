#pragma once

namespace ol {

/// What kind of news a banner brings.
enum class OLNotificationType { Information = 0, Warning = 1, Error = 2, Success = 3 };

} // namespace ol
