/*
 * Paints the picture of a phone camera pointed at a router and keeps the markers that are put on
 * it. Markers, zoom, flashlight and notice are observables that drawFrame() reads inside the
 * observe() call of didConstruct(); commands only set them and never paint. Points arrive as
 * fractions of the picture, are stored in room coordinates by toRoom() and are mapped back by
 * roomToPicture() for drawing, so they stay on their object when the zoom changes. A marker is
 * built by startDrawing(), drawNextPointAtPoint() and stopDrawing(), in that order, and edits
 * always go to the last one in the list.
 */
#include "sample_host/augmented_reality/SampleCamera.h"

#include "core_ui/theme/OLColor.h"
#include "core_ui/theme/Theme.h"
#include "sample_host/support/OutsideText.h"

#include <QPainter>
#include <QPainterPath>

using namespace std::chrono_literals;

namespace ol::sample {
namespace {

// In room coordinates, and used both to paint the label and to decide whether a marker hits it, so
// the two cannot drift apart.
constexpr QRectF routerLabel(50, 10, 230, 96);
// Both painted on the label and given out as the recognized text; no picture is analysed.
const QString labelText = u"Model HR-240\nSerial 7741-0093-52\nPower 12 V, 1.5 A"_s;

QFont pictureFont(TypeStyle style, int pixelSize)
{
    QFont font = Theme::font(style);
    font.setPixelSize(pixelSize);
    return font;
}

// Paints from back to front around the origin, which is the middle of the picture. Wall and floor
// reach 1000 units to each side, more than the 640 that a picture 1280 pixels wide or high needs.
void drawRoom(QPainter& painter, bool isLampLit)
{
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(-1000, -1000, 2000, 1110), QColor(0xB9C0C4));
    painter.fillRect(QRectF(-1000, 110, 2000, 900), QColor(0x96704C));
    for (int y = 110; y < 700; y += 84)
        painter.fillRect(QRectF(-1000, y, 2000, 3), QColor(0x7D5B3B));

    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(QPointF(0, 176), 350, 22);
    painter.setBrush(QColor(0x23282E));
    for (const int x : {-260, 240})
        painter.drawRoundedRect(QRectF(x, -290, 20, 260), 10, 10);
    painter.setBrush(QColor(0x343B44));
    painter.drawRoundedRect(QRectF(-320, -60, 640, 236), 26, 26);

    // Lamps stand at x = -250, -180, -110 and -40, each centred over its socket. The third is the
    // faulty one: amber while lit, dark brown otherwise.
    for (int i = 0; i < 4; ++i) {
        const bool isFaulty = i == 2;
        painter.setBrush(QColor(!isFaulty ? 0x5FD068 : isLampLit ? 0xFF9F2E : 0x5A4A36));
        painter.drawEllipse(QPointF(-250 + 70 * i, -12), 9, 9);
        painter.setBrush(QColor(0x12161A));
        painter.drawRoundedRect(QRectF(-275 + 70 * i, 56, 50, 44), 4, 4);
    }

    // The plug is painted after the cable to cover its start. The blue plug sits in the first
    // socket; the yellow one, at y = 240, lies below the router's lower edge at 176 and is
    // connected to nothing.
    const auto drawCable = [&](QPointF plug, QPointF end, QColor color) {
        QPainterPath cable(plug);
        cable.cubicTo(plug + QPointF(0, 160), end - QPointF(-60, 420), end);
        painter.strokePath(cable, QPen(color, 12));
        painter.setBrush(color.lighter(115));
        painter.drawRoundedRect(QRectF(plug - QPointF(19, 18), QSizeF(38, 52)), 4, 4);
    };
    drawCable({-250, 80}, {-620, 700}, QColor(0x3D78C2));
    drawCable({-60, 240}, {180, 760}, QColor(0xD9B233));

    painter.setBrush(QColor(0xECEAE3));
    painter.drawRoundedRect(routerLabel, 6, 6);
    painter.setPen(QColor(0x23282E));
    painter.setFont(pictureFont(TypeStyle::Code, 17));
    painter.drawText(routerLabel.adjusted(14, 0, 0, 0), Qt::AlignVCenter, labelText);
}

void drawCaption(QPainter& painter, QPointF center, const QString& text)
{
    painter.setFont(pictureFont(TypeStyle::Strong, 20));
    // Measured with the font set above, padded, and only then moved, so that `center` is the
    // middle of the whole panel.
    QRectF box = painter.boundingRect(QRectF(), Qt::AlignCenter, text).adjusted(-14, -8, 14, 8);
    box.moveCenter(center);
    Theme::drawPanel(painter, box, Metric::CardRadius, Theme::color(ColorRole::Overlay));
    painter.setPen(Theme::color(ColorRole::TextOnCanvas));
    painter.drawText(box, Qt::AlignCenter, text);
}

// Expects points in picture pixels. A single point becomes a numbered pin; a path shows no number,
// though it still uses one up in the caller's count.
void drawMarker(QPainter& painter, const QPolygonF& points, const QString& text, int number)
{
    const QColor mint = OLColor::colorWithName(OLMint);
    if (points.size() == 1) {
        const QRectF pin(points.first() - QPointF(18, 18), QSizeF(36, 36));
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(mint);
        painter.drawEllipse(pin);
        painter.setPen(Qt::black);
        painter.setFont(pictureFont(TypeStyle::Strong, 18));
        painter.drawText(pin, Qt::AlignCenter, QString::number(number));
    } else {
        painter.setPen(QPen(mint, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points);
    }
    if (!text.isEmpty())
        drawCaption(painter, {points.boundingRect().center().x(), points.boundingRect().top() - 48}, text);
}

} // namespace

void SampleCamera::didConstruct()
{
    imageBufferViewModel = std::make_shared<OLImageBufferViewModel>();
    imageBufferViewModel->imageBufferProcessor = m_frame;
    isPauseVideoStreamFromClientSupported.set(true);
    defaultScreenshotFilename.set(u"Router"_outside);
    maximumTextLength.set(40);

    observe(
        this,
        [this] {
            drawFrame();
            return m_frame->pixels.rect();
        },
        [this](const QRect& frame) {
            // The size is published before the frame is invalidated, so whoever reacts to the new
            // frame finds the matching size.
            if (m_frame->size() != frame.size())
                m_frame->size.set(frame.size());
            imageBufferViewModel->invalidateRectCallback(frame);
        });
    // The lamp blinks only while streaming, so a paused picture really stands still.
    m_blinking.startRepeating(this, 700ms, [this] {
        if (streamState() == OLARStreamState::Streaming)
            m_isLampLit.set(!m_isLampLit());
    });
}

// Scales about the room's origin first and then moves it to the middle of the picture. Zoomed in
// at 1280 x 720, the faulty lamp at (-110, -12) lands on (442, 338.4).
QTransform SampleCamera::roomToPicture() const
{
    const double scale = zoomState() == OLARZoomState::ZoomedIn ? 1.8 : 1;
    return QTransform::fromTranslate(resolution().width() / 2.0, resolution().height() / 2.0).scale(scale, scale);
}

// The exact inverse of the drawing transform at the current zoom and resolution. The point (0.69,
// 0.54) of a 1280 x 720 picture is (243.2, 28.8) zoomed out and about (135.1, 16) zoomed in.
QPointF SampleCamera::toRoom(QPointF normalizedPoint) const
{
    return roomToPicture().inverted().map(
        QPointF(normalizedPoint.x() * resolution().width(), normalizedPoint.y() * resolution().height()));
}

void SampleCamera::drawFrame()
{
    QImage& image = m_frame->pixels;
    // The image is reused until the resolution changes. It needs no clearing, because the room
    // covers every pixel.
    if (image.size() != resolution())
        image = QImage(resolution(), QImage::Format_RGB32);
    // An empty resolution gives a null image, which cannot be painted on.
    if (image.isNull())
        return;

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(roomToPicture());
    drawRoom(painter, m_isLampLit());
    // What follows is laid out in picture pixels. Marker points are mapped one by one instead, so
    // pins, lines and captions keep their size when zoomed.
    painter.resetTransform();

    const QRectF frame = image.rect();
    const QColor gloom(8, 12, 24, 80);
    if (flashlightState() == OLARFlashlightState::On) {
        // The beam fades into the same gloom that covers the picture without a flashlight. Beyond
        // 620 pixels, as in the corners of a 1280 x 720 picture, the last colour continues.
        QRadialGradient beam(frame.center(), 620);
        beam.setStops({{0, QColor(255, 250, 225, 50)}, {0.6, QColor(255, 250, 225, 20)}, {1, gloom}});
        painter.fillRect(frame, beam);
    } else {
        painter.fillRect(frame, gloom);
    }

    int number = 0;
    for (const Marker& marker : markers())
        drawMarker(painter, roomToPicture().map(marker.points), marker.text, ++number);
    // Fitted into 280 x 280 with its proportions kept: 1920 x 1080 becomes 280 x 157.
    if (const QImage& shared = sharedPicture(); !shared.isNull())
        painter.drawImage(QRect({24, 24}, shared.size().scaled(280, 280, Qt::KeepAspectRatio)), shared);
    if (streamState() == OLARStreamState::Paused)
        drawCaption(painter, {frame.right() - 80, 44}, u"Paused"_s);
    if (!m_notice().isEmpty())
        drawCaption(painter, {frame.center().x(), frame.height() * 0.2}, m_notice());
}

void SampleCamera::showNotice(const QString& text)
{
    m_notice.set(text);
    // All notices share one timer, and each starts it anew for its own four seconds.
    m_noticeTimeout.start(this, 4s, [this] { m_notice.set({}); });
}

void SampleCamera::toogleVideoStreamState()
{
    // From any state other than Streaming, the background included, this leads back to Streaming.
    streamState.set(streamState() == OLARStreamState::Streaming ? OLARStreamState::Paused : OLARStreamState::Streaming);
}

void SampleCamera::toggleZoom()
{
    zoomState.set(zoomState() == OLARZoomState::ZoomedIn ? OLARZoomState::ZoomedOut : OLARZoomState::ZoomedIn);
}

void SampleCamera::toggleFlashlight()
{
    flashlightState.set(flashlightState() == OLARFlashlightState::On ? OLARFlashlightState::Off
                                                                     : OLARFlashlightState::On);
}

void SampleCamera::addMarkerAtPoint(QPointF point)
{
    startDrawing();
    drawNextPointAtPoint(point);
    stopDrawing();
    if (routerLabel.contains(toRoom(point))) {
        dispatchAfter(this, 400ms, [this] {
            // The text is set before the window is revealed, so the window never appears with an
            // old one.
            recognizedText.set(labelText);
            windowHidden.set(false);
        });
    }
}

void SampleCamera::startDrawing()
{
    // Begins with a marker without points, which draws nothing until the first point is added.
    markers.set(markers() + QList{Marker()});
    selectLastMarker(false);
}

void SampleCamera::drawNextPointAtPoint(QPointF point)
{
    changeLastMarker([&](Marker& marker) { marker.points.append(toRoom(point)); });
}

void SampleCamera::stopDrawing()
{
    // The finished marker is offered for a text: its own is selected and the input field appears.
    selectLastMarker(true);
}

void SampleCamera::removeLastMarker()
{
    // The lower bound of 0 makes this harmless on an empty list.
    markers.set(markers().first(std::max<qsizetype>(0, markers().size() - 1)));
    selectLastMarker(false);
}

void SampleCamera::removeAllMarkers()
{
    markers.set({});
    selectLastMarker(false);
}

void SampleCamera::updateTextForFocusedMarkerWithText(const QString& text)
{
    changeLastMarker([&](Marker& marker) { marker.text = text; });
}

void SampleCamera::sendUpdate()
{
    selectLastMarker(false);
}

// Works on a copy and sets it back, since observers learn of a change only through set(). Without
// a marker nothing happens, so stray points and texts are dropped.
void SampleCamera::changeLastMarker(const std::function<void(Marker&)>& change)
{
    QList<Marker> changed = markers();
    if (changed.isEmpty())
        return;
    change(changed.last());
    markers.set(changed);
}

// Called after the list has changed, so that the selected text belongs to the marker that is now
// last. With no markers the text is empty.
void SampleCamera::selectLastMarker(bool editsText)
{
    selectedMarkerText.set(markers().isEmpty() ? QString() : markers().last().text);
    inputFieldHidden.set(!editsText);
}

} // namespace ol::sample
