/*
 * Turns mouse input on the video picture into markers and freehand strokes, and connects the text
 * field of the focused marker to its view model. A press arms `m_gesture`, the first drag turns it
 * into a stroke, and the release either ends the stroke or, with no drag between, places a marker.
 * Positions are passed on as fractions of the picture, so they do not depend on the window's size.
 * Marker text is trimmed and stored at each edit, and Return sends what was stored.
 */
#include "augmented_reality/OLARClientWindow.h"
#include "augmented_reality/OLARClientWindowController.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Graphemes.h"

#include <QMouseEvent>

#include <algorithm>

namespace ol {
namespace {

/// From (0, 0) at the picture's top left to (1, 1). None while there is no picture.
std::optional<QPointF> normalizedPoint(const QMouseEvent& event, const OLClientView& view)
{
    // With an 800 by 600 picture at (100, 50), an event at (300, 200) has the offset (200, 150)
    // and gives (0.25, 0.25). One at (1000, 350) gives 1.125 across, which is clamped to 1. The
    // empty test also keeps the divisions below from dividing by zero.
    const QRectF picture = view.pictureRect();
    if (picture.isEmpty())
        return std::nullopt;
    const QPointF offset = event.position() - picture.topLeft();
    return QPointF(std::clamp(offset.x() / picture.width(), 0.0, 1.0),
                   std::clamp(offset.y() / picture.height(), 0.0, 1.0));
}

} // namespace

void OLARClientWindowController::processMouseDown(const QMouseEvent& event, OLClientView& view)
{
    if (event.button() != Qt::LeftButton)
        return;
    // A box that opens during a drag takes the release.
    if (m_gesture == Gesture::FreeHandDrawing)
        m_viewModels.markingViewModel->stopDrawing();

    m_lastObservedNormalizedPointInView = normalizedPoint(event, view);
    // Clamping moves an outside point onto the edge, so the point alone cannot tell that the press
    // missed the picture. With no picture at all the press still counts, but has no point.
    const bool isBesidePicture =
        m_lastObservedNormalizedPointInView && !view.pictureRect().contains(event.position().toPoint());
    m_gesture = isBesidePicture ? Gesture::None : Gesture::Pressed;
}

void OLARClientWindowController::processMouseDragged(const QMouseEvent& event, OLClientView& view)
{
    if (m_gesture == Gesture::None || !event.buttons().testFlag(Qt::LeftButton))
        return;

    OLARMarkingViewModel& marking = *m_viewModels.markingViewModel;
    // The exchange lets only the first drag after a press start a stroke. That drag also draws the
    // pressed point, so the line begins where the button went down and not where the first move
    // was noticed.
    if (std::exchange(m_gesture, Gesture::FreeHandDrawing) == Gesture::Pressed) {
        marking.startDrawing();
        if (m_lastObservedNormalizedPointInView)
            marking.drawNextPointAtPoint(*m_lastObservedNormalizedPointInView);
    }
    if (const auto point = normalizedPoint(event, view))
        marking.drawNextPointAtPoint(*point);
}

void OLARClientWindowController::processMouseUp(const QMouseEvent& event, OLClientView& view)
{
    if (event.button() != Qt::LeftButton)
        return;

    OLARMarkingViewModel& marking = *m_viewModels.markingViewModel;
    const auto point = normalizedPoint(event, view);
    // The gesture is cleared before the view model is called, so a second release finds nothing to
    // finish.
    const Gesture gesture = std::exchange(m_gesture, Gesture::None);
    if (gesture == Gesture::FreeHandDrawing) {
        if (point)
            marking.drawNextPointAtPoint(*point);
        marking.stopDrawing();
    } else if (gesture == Gesture::Pressed && point) {
        marking.addMarkerAtPoint(*point);
    }
}

void OLARClientWindowController::removeLastMarker()
{
    // The toolbar disables this command only for screen sharing, so a stream in the background has
    // to be caught here.
    if (!isStreamInBackground())
        m_viewModels.markingViewModel->removeLastMarker();
}

void OLARClientWindowController::removeAllMarkers()
{
    if (!isStreamInBackground())
        m_viewModels.markingViewModel->removeAllMarkers();
}

void OLARClientWindowController::bindMarkerText()
{
    const OLARMarkerDataViewModel& marker = *m_viewModels.markerDataViewModel;
    const auto hasText = [&marker] { return !marker.selectedMarkerText().isEmpty(); };
    QLineEdit* field = m_view->markerInputTextView;

    bindVisible(m_view->markerNotAcceptableAreaView,
                [&marker, hasText] { return hasText() || !marker.inputFieldHidden(); });
    bindTextOrHide(m_view->markerTextView, marker.selectedMarkerText);
    bindVisible(m_view->seperatorView, [&marker, hasText] { return hasText() && !marker.inputFieldHidden(); });
    bind(field, marker.inputFieldHidden, [this, field](bool hidden) {
        // Must be read before setHidden() changes it. Focus moves only when the field goes from
        // hidden to shown, so a repeated "not hidden" does not pull it away from elsewhere.
        const bool appears = field->isHidden() && !hidden;
        field->setHidden(hidden);
        if (hidden)
            field->clear();
        else if (appears)
            window()->makeFirstResponder(field);
    });
    // textEdited reports the user's edits but not setText() or clear(), so the corrections made in
    // code do not call the handler again.
    on(field, &QLineEdit::textEdited, &OLARClientWindowController::markerTextDidChange);
    onReturn(field, &OLARClientWindowController::sendMarkerText);
}

void OLARClientWindowController::markerTextDidChange()
{
    QLineEdit* field = m_view->markerInputTextView;
    const QString text =
        firstGraphemes(field->text(), std::max(0, m_viewModels.markerDataViewModel->maximumTextLength()));
    if (text != field->text()) {
        // setText() puts the caret at the end, so its place is kept. With a limit of 5, pasting
        // "abcdefgh" leaves the caret at 8, which becomes min(8, 5) = 5.
        const int caret = field->cursorPosition();
        field->setText(text);
        field->setCursorPosition(std::min(caret, int(text.size())));
    }
    m_viewModels.markerDataViewModel->updateTextForFocusedMarkerWithText(text);
}

void OLARClientWindowController::sendMarkerText()
{
    m_viewModels.markerDataViewModel->sendUpdate();
    window()->makeFirstResponder(m_view->clientContentView);
    m_view->markerInputTextView->clear();
}

} // namespace ol
