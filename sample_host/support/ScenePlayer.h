#pragma once

#include "sample_host/support/Scene.h"

#include <QImage>

namespace ol::sample {

/// Makes the QApplication that is yet to be created draw on a 1366 x 768 screen in memory, away from the
/// user's display and session bus.
void useOffscreenPlatform();

/// Whether a warning only says that the screen in memory lacks something.
bool isOffscreenWarning(const QString& message);

/// The sample host's fonts and icon, and the library's theme.
void applySampleLook();

/// Opens the scene, calls `inspect` once it stands (also if it stands in a modal loop), and closes it.
void playScene(const Scene& scene, const std::function<void()>& inspect);

/// Every window, sheet, menu and popover that is on the screen, bottom first.
QList<QWidget*> shownWindows();

/// Those windows as they stand, each with the border and shadow that a desktop gives it, on a plain ground.
QImage drawShownWindows();

} // namespace ol::sample
