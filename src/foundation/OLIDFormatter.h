#pragma once

#include <QString>

namespace ol {

/// Writes the identifier of a computer the way people read it out.
class OLIDFormatter {
public:
    /// Groups the digits in threes from the right: "1482915307" becomes "1 482 915 307". Spaces among the digits
    /// do not count. Anything else, such as a name or a network address, comes back unchanged.
    static QString validateID(const QString& identifier);
};

} // namespace ol
