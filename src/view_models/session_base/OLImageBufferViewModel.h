#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QImage>
#include <QRect>
#include <QSizeF>

#include <memory>

namespace ol {

/// Holds the newest frame of a remote screen or a video.
class OLImageBufferProcessor {
public:
    virtual ~OLImageBufferProcessor() = default;

    /// Read while painting, and never kept: the host can go on drawing into it without causing a copy.
    /// Null until the first frame. `QImage::Format_RGB32` is the fastest to draw.
    virtual const QImage& image() const = 0;

    /// The picture's own size, which is normally that of `image()`. All picture coordinates refer to it.
    Observable<QSizeF> size;
};

class OLImageBufferViewModel {
public:
    virtual ~OLImageBufferViewModel() = default;

    void setInvalidateRectCallback(Callback<void(const QRect&)> callback)
    {
        invalidateRectCallback = std::move(callback);
    }

    /// Set by the host, and never replaced.
    std::shared_ptr<OLImageBufferProcessor> imageBufferProcessor;
    /// Set by the view. The host calls it with each part of the picture that has changed.
    Callback<void(const QRect&)> invalidateRectCallback;
};

} // namespace ol
