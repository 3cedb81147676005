#pragma once

#include "session_base/screen/OLClientSessionScalingMediator.h"
#include "view_models/session_base/OLImageBufferViewModel.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace ol {

/// The greatest width or height that is taken for a picture's.
inline constexpr int maximumPictureExtent = 32767;

/// `size` in whole pixels. Empty for one that no picture can have: below a pixel, huge or not finite.
QSize validPictureSize(QSizeF size);

/// Draws a processor's picture, centred on the canvas colour. It keeps no frame.
class OLImageBufferView : public QWidget {
    Q_OBJECT

public:
    explicit OLImageBufferView(std::shared_ptr<OLImageBufferProcessor> processor = nullptr, QWidget* parent = nullptr);

    /// Shows the view model's picture and becomes its invalidate callback. May be null.
    void setImageBufferViewModel(std::shared_ptr<OLImageBufferViewModel> viewModel);
    /// Repaints a part of the picture, given in picture coordinates.
    void invalidateRect(const QRect& rect);

    /// `Scaled` at first. With `Original` the view is at least as large as the picture.
    void setScalingMode(OLScalingMode mode);
    /// Takes up the picture's size. The view does so by itself whenever that is set.
    void updateBounds();

    /// Empty while there is no picture.
    QSize pictureSize() const { return m_pictureSize; }
    /// Where in the view the picture is drawn.
    QRect pictureRect() const;
    /// The pixel of the picture that is nearest to a point of the view. None while there is no picture.
    std::optional<QPoint> mapToPicture(QPointF point) const;
    QPoint mapFromPicture(QPoint point) const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setProcessor(std::shared_ptr<OLImageBufferProcessor> processor);

    std::shared_ptr<OLImageBufferViewModel> m_viewModel;
    std::shared_ptr<OLImageBufferProcessor> m_processor;
    Subscription m_sizeChanges;
    QSize m_pictureSize;
    OLScalingMode m_scalingMode = OLScalingMode::Scaled;
};

} // namespace ol
