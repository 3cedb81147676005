#include "session_windows/remote_control/toolbar/OLResolutionDetermination.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <limits>

namespace ol {
namespace {

constexpr double FitTolerance = 5;

QSizeF usableScreenSize()
{
    const QScreen* screen = QGuiApplication::screens().value(0);
    return screen ? screen->availableSize() : QSize(0, 0);
}

/// Stays in floating point, so that a huge or non-finite size merely fails every comparison.
double wholePixelsBetween(double first, double second)
{
    return std::abs(std::trunc(first - second));
}

} // namespace

OLResolutionDetermination::OLResolutionDetermination(const QList<QSizeF>& availableResolutions,
                                                     QSizeF originalResolution)
    : OLResolutionDetermination(availableResolutions, originalResolution, usableScreenSize())
{
}

OLResolutionDetermination::OLResolutionDetermination(const QList<QSizeF>& availableResolutions,
                                                     QSizeF originalResolution, QSizeF localScreen)
{
    double smallestDistance = std::numeric_limits<qint32>::max();
    for (int index = 0; index < availableResolutions.size(); ++index) {
        const QSizeF size = availableResolutions[index];
        if (wholePixelsBetween(size.width(), originalResolution.width()) < FitTolerance
            && wholePixelsBetween(size.height(), originalResolution.height()) < FitTolerance)
            bestFitIndex = index;

        const double distance = wholePixelsBetween(size.width(), localScreen.width())
                                + wholePixelsBetween(size.height(), localScreen.height());
        if (distance == 0 || distance < smallestDistance) {
            bestRatingIndex = index;
            smallestDistance = distance;
        }
    }
}

} // namespace ol
