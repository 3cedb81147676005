#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/session_base/OLImageBufferViewModel.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>

/// \file
/// The picture of the customer's camera, and what the expert puts on it.

namespace ol {

/// Any other value counts as paused.
enum class OLARStreamState { Streaming = 0, Paused = 1, InBackground = 2 };

class OLARVideoViewModel {
public:
    virtual ~OLARVideoViewModel() = default;

    virtual void toogleVideoStreamState() = 0;
    /// Comes with every size that the window takes.
    virtual void sendClientWindowResolution(QSizeF size) = 0;

    /// Set by the host, and never replaced.
    std::shared_ptr<OLImageBufferViewModel> imageBufferViewModel;
    Observable<OLARStreamState> streamState;
    Observable<bool> isPauseVideoStreamFromClientSupported;
    /// Without a folder or an extension.
    Observable<QString> defaultScreenshotFilename;
};

struct OLARVideoViewModelFactory {
    Callback<std::shared_ptr<OLARVideoViewModel>()> newARVideoViewModel;
};

/// Points run from (0, 0) at the picture's top left to (1, 1) at its bottom right.
class OLARMarkingViewModel {
public:
    virtual ~OLARMarkingViewModel() = default;

    virtual void addMarkerAtPoint(QPointF point) = 0;
    virtual void startDrawing() = 0;
    virtual void drawNextPointAtPoint(QPointF point) = 0;
    virtual void stopDrawing() = 0;
    virtual void removeLastMarker() = 0;
    virtual void removeAllMarkers() = 0;
};

struct OLARMarkingViewModelFactory {
    Callback<std::shared_ptr<OLARMarkingViewModel>()> newARMarkingViewModel;
};

/// The text of the marker that is selected.
class OLARMarkerDataViewModel {
public:
    virtual ~OLARMarkerDataViewModel() = default;

    /// Comes with each edit.
    virtual void updateTextForFocusedMarkerWithText(const QString& text) = 0;
    /// The text is finished.
    virtual void sendUpdate() = 0;

    Observable<QString> selectedMarkerText;
    Observable<bool> inputFieldHidden{true};
    /// In characters as a person counts them.
    Observable<int> maximumTextLength;
};

struct OLARMarkerDataViewModelFactory {
    Callback<std::shared_ptr<OLARMarkerDataViewModel>()> newARMarkerDataViewModel;
};

enum class OLARZoomState { ZoomedIn = 0, ZoomedOut = 1 };
enum class OLARFlashlightState { On = 0, Off = 1 };

class OLARCameraControlViewModel {
public:
    virtual ~OLARCameraControlViewModel() = default;

    virtual void toggleZoom() = 0;
    virtual void toggleFlashlight() = 0;

    Observable<OLARZoomState> zoomState{OLARZoomState::ZoomedOut};
    Observable<OLARFlashlightState> flashlightState{OLARFlashlightState::Off};
    Observable<bool> zoomButtonHidden;
    Observable<bool> flashlightButtonHidden;
};

struct OLARCameraControlViewModelFactory {
    Callback<std::shared_ptr<OLARCameraControlViewModel>()> newARCameraControlViewModel;
};

} // namespace ol
