#pragma once

#include <QString>

#include <limits>

namespace ol {

struct OLSecondsToTimeTransformer {
    /// "01:15" for 75. The minutes go on past 59. Empty for a number that is no duration.
    static QString transformedValue(double seconds)
    {
        const bool isDuration = seconds >= 0 && seconds <= std::numeric_limits<int>::max();
        if (!isDuration)
            return {};
        const int whole = static_cast<int>(seconds);
        return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
    }
};

} // namespace ol
