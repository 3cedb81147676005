/*
 * Shows an icon or a picture, whichever was set last, since each setter clears the other. The size
 * hint follows the content, so the setters also tell the layout about the change.
 */
#include "core_ui/controls/OLImageView.h"

#include "core_ui/assets/Assets.h"

#include <QPainter>
#include <QStyle>

namespace ol {

OLImageView::OLImageView(QWidget* parent)
    : QWidget(parent)
{
}

void OLImageView::setIcon(const QIcon& icon)
{
    m_icon = icon;
    m_image = {};
    updateGeometry();
    update();
}

void OLImageView::setImage(const QImage& image)
{
    m_icon = {};
    m_image = image;
    updateGeometry();
    update();
}

QSize OLImageView::sizeHint() const
{
    return m_icon.isNull() ? m_image.deviceIndependentSize().toSize() : naturalSize(m_icon);
}

void OLImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_image.isNull()) {
        m_icon.paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        return;
    }

    // Bounding by the hint prevents enlarging: a 200x100 picture becomes 100x50 in a 100x100
    // widget, and stays 200x100 in a 400x400 one.
    const QSize fitted = sizeHint().scaled(size().boundedTo(sizeHint()), Qt::KeepAspectRatio);
    if (!fitted.isEmpty()) {
        // Scaled to device pixels to stay sharp: at a ratio of 2, a 100x50 area gets 200x100
        // pixels.
        painter.drawImage(
            QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, fitted, rect()),
            m_image.scaled(fitted * devicePixelRatioF(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

} // namespace ol
