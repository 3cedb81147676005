#pragma once

#include "view_models/augmented_reality/FeatureViewModels.h"

#include <QRectF>

namespace ol {

/// How large the shared region is, for the customer's screen and the expert's. Nothing here depends on which way
/// y points, so it works in Qt's screen coordinates.
struct OLARScreenSharingWindowCalculations {
    static constexpr double minimumSide = 161;

    /// Of the shared region, without the frame around it.
    struct WindowProperties {
        QSizeF size{0, 0};
        QSizeF minSize{minimumSide, minimumSide};
        QSizeF maxSize{2000, 2000};
        QPointF center;
    };

    /// Whether a screen can have this size.
    static bool isUsable(QSizeF remoteSize);

    /// The proportions of `remoteSize` with that short side, reduced to fit the screen.
    QSizeF fittingSize(QSizeF remoteSize, double shortSide) const;
    /// As large as the customer's screen can show without reducing it.
    QRectF maximumFrame(QSizeF remoteSize, double scale) const;
    /// With the short side that the region has now, and on the screen.
    QRectF defaultFrame(QSizeF remoteSize) const;

    /// A size that is not usable changes nothing.
    void update(const OLARRemoteScreenProperties& remote);
    /// Until the customer's screen is known, the region is an upright phone's.
    void prepareForSharing(const QRectF& screenFrame);

    QPointF currentCenter;
    QRectF screenRect;
    bool screenSizeReceived = false;
    double windowShortSide = 0;
    WindowProperties windowProperties;
};

} // namespace ol
