/*
 * Computes the size and place of the shared region from the customer's screen size and the
 * expert's screen. prepareForSharing() sets the screen and a first size, and update() then takes
 * in each usable remote size and fills windowProperties. Both build on fittingSize(), which keeps
 * the remote proportions within screenRect. The short side and the center carry over between
 * updates, so the region keeps its scale and place when the remote screen turns.
 */
#include "augmented_reality/screen_sharing/OLARScreenSharingWindowCalculations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ol {
namespace {

double shortSideOf(QSizeF size)
{
    return std::min(size.width(), size.height());
}

// Keeps the orientation: 1080 by 2400 with a short side of 161 becomes 161 by about 358. The short
// side of `size` must not be zero.
QSizeF withShortSide(QSizeF size, double shortSide)
{
    const double longSide = std::max(size.width(), size.height()) / shortSideOf(size) * shortSide;
    return size.height() < size.width() ? QSizeF(longSide, shortSide) : QSizeF(shortSide, longSide);
}

QSizeF uprightPhone(double width)
{
    return {width, 2 * width};
}

QSizeF knownOrPhone(QSizeF remoteSize, const QRectF& screen)
{
    // On a 1920 by 1080 screen, an unknown remote size becomes 270 by 540.
    return remoteSize.isEmpty() ? uprightPhone(shortSideOf(screen.size()) / 4) : remoteSize;
}

QRectF centeredOn(QPointF center, QSizeF size)
{
    return {center - QPointF(size.width(), size.height()) / 2, size};
}

} // namespace

bool OLARScreenSharingWindowCalculations::isUsable(QSizeF remoteSize)
{
    const auto isExtent = [](double extent) {
        return std::isfinite(extent) && extent >= std::numeric_limits<double>::epsilon();
    };
    if (!isExtent(remoteSize.width()) || !isExtent(remoteSize.height()))
        return false;
    // Rejects proportions so extreme that the numbers overflow: 1e-10 by 1e300 has an infinite
    // long side.
    const QSizeF smallest = withShortSide(remoteSize, minimumSide);
    return std::isfinite(smallest.width() * smallest.height());
}

QSizeF OLARScreenSharingWindowCalculations::fittingSize(QSizeF remoteSize, double shortSide) const
{
    if (screenRect.isEmpty())
        return {0, 0};

    // An upright screen is a wide one turned on its side.
    const bool isLandscape = remoteSize.height() < remoteSize.width();
    const auto turned = [isLandscape](QSizeF size) { return isLandscape ? size : size.transposed(); };
    const QSizeF screen = turned(screenRect.size());
    const double ratio = turned(remoteSize).width() / turned(remoteSize).height();

    // `height` is the short side here. For 1080 by 2400 on a 1920 by 1080 screen, a short side of
    // 600 is cut to 1080 / 2.22 = 486, which gives 486 by 1080.
    const double height = std::min({shortSide, screen.height(), screen.width() / ratio});
    return turned({height * ratio, height});
}

QRectF OLARScreenSharingWindowCalculations::maximumFrame(QSizeF remoteSize, double scale) const
{
    const QSizeF size = knownOrPhone(remoteSize, screenRect);
    // At 300 percent, 1080 by 2400 has a short side of 360. A scale of zero or less counts as 1.
    return centeredOn(currentCenter, fittingSize(size, shortSideOf(size) / (scale > 0 ? scale : 1)));
}

QRectF OLARScreenSharingWindowCalculations::defaultFrame(QSizeF remoteSize) const
{
    const QRectF frame = centeredOn(currentCenter, fittingSize(knownOrPhone(remoteSize, screenRect), windowShortSide));
    if (screenRect.isEmpty())
        return frame;

    const auto excess = [](double amount) { return std::max(0.0, amount); };
    // The frame is no larger than the screen, so on each axis at most one side sticks out and is
    // pushed back.
    return frame.translated(excess(screenRect.left() - frame.left()) - excess(frame.right() - screenRect.right()),
                            excess(screenRect.top() - frame.top()) - excess(frame.bottom() - screenRect.bottom()));
}

void OLARScreenSharingWindowCalculations::update(const OLARRemoteScreenProperties& remote)
{
    if (!isUsable(remote.size))
        return;

    // Both frames read the old center and short side, so they are computed before those are
    // replaced.
    const QRectF largest = maximumFrame(remote.size, remote.scalePercent / 100.0);
    const QRectF usual = defaultFrame(remote.size);
    windowShortSide = shortSideOf(usual.size());
    currentCenter = usual.center();

    // The usual frame is taken only if it fits within the largest in both directions.
    const QRectF chosen = largest.width() >= usual.width() && largest.height() >= usual.height() ? usual : largest;
    screenSizeReceived = true;
    windowProperties = {.size = chosen.size(),
                        .minSize = withShortSide(remote.size, minimumSide),
                        .maxSize = largest.size(),
                        .center = chosen.center()};
}

void OLARScreenSharingWindowCalculations::prepareForSharing(const QRectF& screenFrame)
{
    screenRect = screenFrame;
    if (screenSizeReceived) {
        // Keeps the known proportions and maximum, but refits the size to the new screen. The
        // minimum and the center return to their defaults.
        windowProperties = {.size = defaultFrame(windowProperties.size).size(), .maxSize = windowProperties.maxSize};
        return;
    }
    const double screenSide = shortSideOf(screenFrame.size());
    // For a short side of 1080, the region starts at 270 by 540 and may grow to 360 by 720.
    windowShortSide = screenSide / 4;
    windowProperties = {.size = uprightPhone(windowShortSide), .maxSize = uprightPhone(screenSide / 3)};
}

} // namespace ol
