#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Object.h"
#include "view_models/augmented_reality/CameraViewModels.h"
#include "view_models/augmented_reality/FeatureViewModels.h"

#include <QImage>
#include <QPolygonF>
#include <QTransform>

namespace ol::sample {

/// The customer's phone, pointed at a router. Markers stick to what they were put on, and one on the router's label
/// has its text recognised. Create it with `make()`.
class SampleCamera : public Object,
                     public OLARVideoViewModel,
                     public OLARMarkingViewModel,
                     public OLARMarkerDataViewModel,
                     public OLARCameraControlViewModel,
                     public OLARTextRecognitionViewModel {
public:
    /// In the room's coordinates, whose origin is the middle of the picture. One point is a pin, more are a path.
    struct Marker {
        QPolygonF points;
        QString text;
    };

    void toogleVideoStreamState() override;
    void sendClientWindowResolution(QSizeF windowSize) override { clientWindowResolution = windowSize; }
    void addMarkerAtPoint(QPointF point) override;
    void startDrawing() override;
    void drawNextPointAtPoint(QPointF point) override;
    void stopDrawing() override;
    void removeLastMarker() override;
    void removeAllMarkers() override;
    void updateTextForFocusedMarkerWithText(const QString& text) override;
    void sendUpdate() override;
    void toggleZoom() override;
    void toggleFlashlight() override;

    /// Shows a line on the picture for some seconds: the visible effect of a command.
    void showNotice(const QString& text);

    Observable<QSize> resolution{QSize(1280, 720)};
    Observable<QList<Marker>> markers;
    /// Shown in a corner: what the customer sees of the expert's screen.
    Observable<QImage> sharedPicture;
    QSizeF clientWindowResolution;

protected:
    void didConstruct() override;

private:
    struct Frame : OLImageBufferProcessor {
        const QImage& image() const override { return pixels; }

        QImage pixels;
    };

    QTransform roomToPicture() const;
    QPointF toRoom(QPointF normalizedPoint) const;
    void drawFrame();
    void changeLastMarker(const std::function<void(Marker&)>& change);
    void selectLastMarker(bool editsText);

    const std::shared_ptr<Frame> m_frame = std::make_shared<Frame>();
    Observable<bool> m_isLampLit{true};
    Observable<QString> m_notice;
    Timer m_blinking;
    Timer m_noticeTimeout;
};

} // namespace ol::sample
