#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/session_base/OLImageBufferViewModel.h"

#include <QImage>
#include <QPoint>
#include <QSizeF>

#include <memory>

namespace ol {

class OLRemoteScreenViewModel {
public:
    virtual ~OLRemoteScreenViewModel() = default;

    /// Set by the host, and never replaced.
    std::shared_ptr<OLImageBufferViewModel> imageBufferViewModel;
    /// The size of the screen on the partner's side, which the window opens at if there is room.
    Observable<QSizeF> remoteOriginalSize;
};

struct OLRemoteScreenViewModelFactory {
    Callback<std::shared_ptr<OLRemoteScreenViewModel>()> newRemoteScreenViewModel;
};

/// The pointer of the remote computer.
class OLRemoteCursorViewModel {
public:
    virtual ~OLRemoteCursorViewModel() = default;

    /// The local pointer takes this shape over the picture. Null leaves it an arrow.
    Observable<QImage> image;
    Observable<QPoint> hotSpot;
    /// Whether it is also drawn into the picture, at `position`.
    Observable<bool> isShown;
    Observable<QPoint> position;
};

struct OLRemoteCursorViewModelFactory {
    Callback<std::shared_ptr<OLRemoteCursorViewModel>()> newRemoteCursorViewModel;
};

} // namespace ol
