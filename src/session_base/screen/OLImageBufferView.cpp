/*
 * Draws a processor's picture and converts between points of the view and pixels of the picture.
 * updateBounds caches the validated size, and pictureRect derives the drawn rectangle from it for
 * painting and for both mappings, so these agree. A partial change enters through invalidateRect
 * and comes back as a paintEvent, which asks the processor for its image each time.
 */
#include "session_base/screen/OLImageBufferView.h"

#include "core_ui/theme/Theme.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace ol {

// The range is checked while the extents are still doubles, so the conversion to int cannot
// overflow. NaN fails the comparison, and 1919.6 by 1080 gives 1920 by 1080.
QSize validPictureSize(QSizeF size)
{
    const auto isValid = [](double extent) { return extent >= 1 && extent <= maximumPictureExtent; };
    return isValid(size.width()) && isValid(size.height()) ? size.toSize() : QSize(0, 0);
}

OLImageBufferView::OLImageBufferView(std::shared_ptr<OLImageBufferProcessor> processor, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setProcessor(std::move(processor));
}

void OLImageBufferView::setImageBufferViewModel(std::shared_ptr<OLImageBufferViewModel> viewModel)
{
    m_viewModel = std::move(viewModel);
    if (m_viewModel)
        m_viewModel->setInvalidateRectCallback(weakCallback(this, &OLImageBufferView::invalidateRect));
    setProcessor(m_viewModel ? m_viewModel->imageBufferProcessor : nullptr);
}

void OLImageBufferView::setProcessor(std::shared_ptr<OLImageBufferProcessor> processor)
{
    // With a null processor no new subscription replaces the old one, which would go on calling
    // updateBounds.
    m_sizeChanges.cancel();
    m_processor = std::move(processor);
    if (m_processor)
        m_sizeChanges = observeChanges(this, m_processor->size, &OLImageBufferView::updateBounds);
    updateBounds();
}

void OLImageBufferView::setScalingMode(OLScalingMode mode)
{
    m_scalingMode = mode;
    updateBounds();
}

void OLImageBufferView::updateBounds()
{
    m_pictureSize = validPictureSize(m_processor ? m_processor->size() : QSizeF());
    updateGeometry();
    update();
}

QSize OLImageBufferView::minimumSizeHint() const
{
    return m_scalingMode == OLScalingMode::Original ? m_pictureSize : QSize(0, 0);
}

QRect OLImageBufferView::pictureRect() const
{
    if (m_pictureSize.isEmpty())
        return {};
    // A 1600 by 900 picture in an 800 by 600 view is drawn at 800 by 450, from (0, 75).
    const QSize drawn =
        m_scalingMode == OLScalingMode::Original ? m_pictureSize : m_pictureSize.scaled(size(), Qt::KeepAspectRatio);
    return {QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn};
}

std::optional<QPoint> OLImageBufferView::mapToPicture(QPointF point) const
{
    const QRect target = pictureRect();
    if (target.isEmpty())
        return std::nullopt;

    const auto pixel = [](double offset, int drawnExtent, int extent) {
        return int(std::clamp(offset * extent / drawnExtent, 0.0, extent - 1.0));
    };
    return QPoint(pixel(point.x() - target.x(), target.width(), m_pictureSize.width()),
                  pixel(point.y() - target.y(), target.height(), m_pictureSize.height()));
}

QPoint OLImageBufferView::mapFromPicture(QPoint point) const
{
    const QRect target = pictureRect();
    if (target.isEmpty())
        return {};

    // The upper limit is extent, not extent - 1, because invalidateRect also maps the position
    // just past the last pixel.
    const auto offset = [](int pixel, int drawnExtent, int extent) {
        return int(qint64(std::clamp(pixel, 0, extent)) * drawnExtent / extent);
    };
    return target.topLeft()
           + QPoint(offset(point.x(), target.width(), m_pictureSize.width()),
                    offset(point.y(), target.height(), m_pictureSize.height()));
}

void OLImageBufferView::invalidateRect(const QRect& rect)
{
    const QRect changed = rect & QRect(QPoint(), m_pictureSize);
    if (changed.isEmpty())
        return;

    // Smooth scaling blends each pixel into its neighbours.
    const int reach = pictureRect().size() == m_pictureSize ? 0 : 1;
    // With 1600 columns drawn across 800 from the view's left edge, a change in column 101 widens
    // to 100 to 102. That maps to a start of 50 and an end of 51, and a QRect made from two points
    // includes both.
    const QRect blended = changed.adjusted(-reach, -reach, reach, reach);
    const QPoint end = mapFromPicture(blended.bottomRight() + QPoint(1, 1));
    update(QRect(mapFromPicture(blended.topLeft()), end + QPoint(reach - 1, reach - 1)));
}

void OLImageBufferView::paintEvent(QPaintEvent* event)
{
    static const QImage noImage;
    const QImage& image = m_processor ? m_processor->image() : noImage;
    const QRect target = image.isNull() ? QRect() : pictureRect();

    QPainter painter(this);
    const QColor canvas = Theme::color(ColorRole::Canvas, palette());
    // WA_OpaquePaintEvent means that Qt clears nothing first, so the canvas must fill whatever the
    // picture does not cover, and also lie beneath one with alpha.
    for (const QRect& rect : image.hasAlphaChannel() ? event->region() : event->region() - target)
        painter.fillRect(rect, canvas);
    if (target.isEmpty())
        return;

    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() * devicePixelRatioF() != image.size());
    painter.drawImage(target, image);
}

} // namespace ol
