#pragma once

namespace ol {

/// The product that a service case belongs to.
enum class OLServiceCaseType { Corvex = 0, Vantor = 1 };

} // namespace ol
