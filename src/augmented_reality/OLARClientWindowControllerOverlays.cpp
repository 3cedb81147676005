/*
 * Handles what lies over the video picture: marking with the mouse, the text of the selected
 * marker, and the translation overlays. Mouse events share `m_gesture` and `m_pressedPoint`, which
 * a press sets, a drag reads and a release finishes, so the three handlers depend on that order.
 * Marker text and translation are bound to their view models, and the views follow the state from
 * then on. A failed translation ends in an error message, which offers the system settings if a
 * permission is missing.
 */
#include "augmented_reality/ARErrors.h"
#include "augmented_reality/OLARClientWindow.h"
#include "augmented_reality/OLARClientWindowController.h"
#include "augmented_reality/OLSecondsToTimeTransformer.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Graphemes.h"
#include "shell_services/Asset.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"

#include <QMouseEvent>

#include <algorithm>

namespace ol {
namespace {

/// From (0, 0) at the picture's top left to (1, 1). None while there is no picture.
std::optional<QPointF> normalizedPoint(const QMouseEvent& event, const OLClientView& view)
{
    // Dividing by the picture's size makes the result independent of scaling: the centre of a 400
    // by 300 picture and of an 800 by 600 one both give (0.5, 0.5). A drag past the border stays
    // on the nearest edge.
    const QRectF picture = view.pictureRect();
    if (picture.isEmpty())
        return std::nullopt;
    const QPointF offset = event.position() - picture.topLeft();
    return QPointF(std::clamp(offset.x() / picture.width(), 0.0, 1.0),
                   std::clamp(offset.y() / picture.height(), 0.0, 1.0));
}

enum class RecoveryOption { OpenSystemPreferences, Cancel };

// Gives the missing-permission message its two buttons and acts on the one chosen.
class TranslationRecoverer : public ErrorRecoveryDelegate<RecoveryOption> {
public:
    explicit TranslationRecoverer(std::weak_ptr<OLWindowController> windowController)
        : m_windowController(std::move(windowController))
    {
    }

    RecoveryOptions recoveryOptions() const override
    {
        return {{RecoveryOption::OpenSystemPreferences, L10nGlobal::IDS_AR_TRANSLATE_OPEN_SYSTEM_PREFERENCES},
                {RecoveryOption::Cancel, L10nGlobal::IDS_CANCEL}};
    }

    void attemptRecovery(RecoveryOption option) override
    {
        // Cancel needs no action. The controller is held weakly, so an open message does not keep
        // it alive, and once it is gone the settings button does nothing either.
        if (option == RecoveryOption::OpenSystemPreferences && !m_windowController.expired())
            Desktop::current().openPrivacySettings();
    }

private:
    const std::weak_ptr<OLWindowController> m_windowController;
};

} // namespace

void OLARClientWindowController::processMouseDown(const QMouseEvent& event, OLClientView& view)
{
    if (event.button() != Qt::LeftButton)
        return;
    // A box that opens during a drag takes the release.
    if (m_gesture == Gesture::FreeHandDrawing)
        m_viewModels.marking->stopDrawing();

    m_pressedPoint = normalizedPoint(event, view);
    // A press beside the picture is ignored up to its release, even if the pointer is then dragged
    // onto the picture.
    const bool isBesidePicture = m_pressedPoint && !view.pictureRect().contains(event.position().toPoint());
    m_gesture = isBesidePicture ? Gesture::None : Gesture::Pressed;
}

void OLARClientWindowController::processMouseDragged(const QMouseEvent& event, OLClientView& view)
{
    // For move events Qt reports no single button(), so the held buttons are tested instead.
    if (m_gesture == Gesture::None || !event.buttons().testFlag(Qt::LeftButton))
        return;

    OLARMarkingViewModel& marking = *m_viewModels.marking;
    // After a press at (0.2, 0.2) and a first drag to (0.3, 0.25), the calls are startDrawing(),
    // (0.2, 0.2), (0.3, 0.25). The next drag adds just its own point.
    if (std::exchange(m_gesture, Gesture::FreeHandDrawing) == Gesture::Pressed) {
        marking.startDrawing();
        if (m_pressedPoint)
            marking.drawNextPointAtPoint(*m_pressedPoint);
    }
    if (const auto point = normalizedPoint(event, view))
        marking.drawNextPointAtPoint(*point);
}

void OLARClientWindowController::processMouseUp(const QMouseEvent& event, OLClientView& view)
{
    if (event.button() != Qt::LeftButton)
        return;

    OLARMarkingViewModel& marking = *m_viewModels.marking;
    const auto point = normalizedPoint(event, view);
    const Gesture gesture = std::exchange(m_gesture, Gesture::None);
    // A stroke is ended even if the picture has vanished and there is no last point. A plain click
    // without a picture places no marker.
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
    if (!isStreamInBackground())
        m_viewModels.marking->removeLastMarker();
}

void OLARClientWindowController::removeAllMarkers()
{
    if (!isStreamInBackground())
        m_viewModels.marking->removeAllMarkers();
}

void OLARClientWindowController::bindMarkerText()
{
    const OLARMarkerDataViewModel& marker = *m_viewModels.markerData;
    // The closures refer to the view model itself, so they are valid only as long as
    // `m_viewModels` keeps it. `hasText` is a local and is therefore copied into the others.
    const auto hasText = [&marker] { return !marker.selectedMarkerText().isEmpty(); };
    QLineEdit* field = m_view->markerInputTextView;

    // The area shows if there is either text or an input field, and the separator only if there
    // are both. With text and a hidden field, the text stands alone.
    bindVisible(m_view->markerNotAcceptableAreaView,
                [&marker, hasText] { return hasText() || !marker.inputFieldHidden(); });
    bindTextOrHide(m_view->markerTextView, marker.selectedMarkerText);
    bindVisible(m_view->seperatorView, [&marker, hasText] { return hasText() && !marker.inputFieldHidden(); });
    bind(field, marker.inputFieldHidden, [this, field](bool hidden) {
        const bool appears = field->isHidden() && !hidden;
        field->setHidden(hidden);
        // Emptied on hiding, so the field starts blank when it next appears.
        if (hidden)
            field->clear();
        else if (appears)
            window()->makeFirstResponder(field);
    });
    on(field, &QLineEdit::textEdited, &OLARClientWindowController::markerTextDidChange);
    onReturn(field, &OLARClientWindowController::sendMarkerText);
}

void OLARClientWindowController::markerTextDidChange()
{
    QLineEdit* field = m_view->markerInputTextView;
    // The limit counts graphemes, not QChars, and a negative limit is treated as 0, which leaves
    // no text.
    const QString text = firstGraphemes(field->text(), std::max(0, m_viewModels.markerData->maximumTextLength()));
    // setText() also clears the undo history, so it is called only when something was cut off.
    if (text != field->text()) {
        const int caret = field->cursorPosition();
        field->setText(text);
        field->setCursorPosition(std::min(caret, int(text.size())));
    }
    m_viewModels.markerData->updateTextForFocusedMarkerWithText(text);
}

void OLARClientWindowController::sendMarkerText()
{
    // Sends the text stored by the last edit, and so takes no argument. Clearing the field
    // afterwards does not emit textEdited, so the view model is not given an empty text.
    m_viewModels.markerData->sendUpdate();
    window()->makeFirstResponder(m_view->clientContentView);
    m_view->markerInputTextView->clear();
}

void OLARClientWindowController::bindTranslation()
{
    OLARTranslationViewModel* translation = m_viewModels.translation.get();
    if (!translation)
        return;

    observe(this, translation->translationState,
            [this](OLARTranslationState state, std::optional<OLARTranslationState> old) {
                // With no earlier state to move from, the overlays take their places without
                // animation.
                updateTranslationOverlays(state, old.has_value());
            });
    bindText(m_view->translationTimer,
             [translation] { return OLSecondsToTimeTransformer::transformedValue(translation->recordedSeconds()); });
    onClick(m_view->translationSendButton, [translation] { translation->send(); });
}

void OLARClientWindowController::updateTranslationOverlays(OLARTranslationState state, bool animated)
{
    using enum OLARTranslationState;

    // The dot is updated for every state, filled only while recording, whereas the overlays react
    // to just the four states named below.
    OLColoredCircleView* dot = m_view->translationRecordingDotView;
    dot->setColor(
        (state == Recording ? Asset::recordingCircleActive : Asset::recordingCircleInactive).color(m_view->root));
    dot->setHollow(state != Recording);

    // Any other state leaves the overlays as they are.
    if (state == Idle || state == Recording || state == Translating || state == Sent) {
        // At most one of the three is shown, and Idle hides them all. Going from Recording to
        // Translating hides the first and shows the second.
        m_view->translationRecordingContainerView->setShown(state == Recording, animated);
        m_view->translationLoadingView->setShown(state == Translating, animated);
        m_view->translationSentView->setShown(state == Sent, animated);
    }
}

void OLARClientWindowController::toggleTranslation()
{
    if (!m_viewModels.translation)
        return;

    m_viewModels.translation->toggleTranslation(
        weakCallback(this, [this](tl::expected<void, OLARTranslationError> result) {
            if (result)
                return;
            const Error error = errorFor(result.error());
            // Only this error can be put right by the user in the system settings, so only it gets
            // the recovery buttons. The others are shown as plain messages.
            if (result.error() == OLARTranslationError::MissingPermission)
                showError(DelegatingRecoverableError(error, std::make_shared<TranslationRecoverer>(weakFrom(this))));
            else
                showError(error);
        }));
}

} // namespace ol
