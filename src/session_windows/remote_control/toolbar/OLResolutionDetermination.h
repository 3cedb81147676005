#pragma once

#include <QList>
#include <QSizeF>

#include <optional>

namespace ol {

/// Picks two of the resolutions that a remote computer offers.
struct OLResolutionDetermination {
    /// Rates against the usable area of this computer's first screen.
    OLResolutionDetermination(const QList<QSizeF>& availableResolutions, QSizeF originalResolution);
    OLResolutionDetermination(const QList<QSizeF>& availableResolutions, QSizeF originalResolution, QSizeF localScreen);

    /// The one that the remote screen has, give or take four pixels.
    std::optional<int> bestFitIndex;
    /// The one nearest to the local screen.
    std::optional<int> bestRatingIndex;
};

} // namespace ol
