/*
 * Draws an arc that turns over a faint ring. Showing the widget starts a timer and hiding it stops
 * it; each tick advances the angle and asks for a repaint. The angle survives hiding, so the arc
 * goes on from where it stopped.
 */
#include "core_ui/controls/OLSpinner.h"

#include "core_ui/theme/Theme.h"

#include <QPainter>

namespace ol {
namespace {

constexpr int FrameMilliseconds = 33;
constexpr int DegreesPerFrame = 12;
constexpr int ArcDegrees = 100;
constexpr qreal TrackOpacity = 0.25;

} // namespace

OLSpinner::OLSpinner(int diameter, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(diameter, diameter);
}

void OLSpinner::showEvent(QShowEvent*)
{
    m_timer.start(FrameMilliseconds, this);
}

void OLSpinner::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void OLSpinner::timerEvent(QTimerEvent*)
{
    // 12 degrees every 33 ms make a turn in 30 ticks, about a second.
    m_degrees = (m_degrees + DegreesPerFrame) % 360;
    update();
}

void OLSpinner::paintEvent(QPaintEvent*)
{
    const qreal stroke = qMax(2.0, width() / 10.0);
    const QRectF ring = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::color(ColorRole::Accent, this), stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree anticlockwise from three o'clock, so the negated start
    // makes the arc turn clockwise.
    painter.drawArc(ring, -m_degrees * 16, ArcDegrees * 16);
    painter.setOpacity(TrackOpacity);
    painter.drawEllipse(ring);
}

} // namespace ol
