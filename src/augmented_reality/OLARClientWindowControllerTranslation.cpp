/*
 * Connects the window's translation controls to the translation view model. State flows from the
 * view model through updateTranslationOverlays() to the recording dot and the three overlays,
 * while the send button and toggleTranslation() only ask the view model to act. A toggle that
 * fails ends in an error message, and for a missing permission that message also offers to open
 * the system's privacy settings. Without a translation view model, binding and toggling do
 * nothing.
 */
#include "augmented_reality/ARErrors.h"
#include "augmented_reality/OLARClientWindow.h"
#include "augmented_reality/OLARClientWindowController.h"
#include "augmented_reality/OLSecondsToTimeTransformer.h"
#include "core_ui/desktop/Desktop.h"
#include "shell_services/Asset.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"

namespace ol {
namespace {

enum class RecoveryOption { OpenSystemPreferences, Cancel };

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
        // Cancel has no effect, and neither does a choice made after the window controller is
        // gone.
        if (option == RecoveryOption::OpenSystemPreferences && !m_windowController.expired())
            Desktop::current().openPrivacySettings();
    }

private:
    // Weak, so that an error which is still held somewhere does not keep the window controller
    // alive.
    const std::weak_ptr<OLWindowController> m_windowController;
};

} // namespace

void OLARClientWindowController::bindTranslation()
{
    // The callbacks below capture this raw pointer, so the view model has to live as long as they
    // can run.
    OLARTranslationViewModel* translation = m_viewModels.translationViewModel.get();
    if (!translation)
        return;

    observe(this, translation->translationState,
            [this](OLARTranslationState state, std::optional<OLARTranslationState> old) {
                // Without an old value there is no change to animate, so the first state is
                // applied with `animated` false.
                updateTranslationOverlays(state, old.has_value());
            });
    bindText(m_view->translationTimer,
             [translation] { return OLSecondsToTimeTransformer::transformedValue(translation->recordedSeconds()); });
    onClick(m_view->translationSendButton, [translation] { translation->send(); });
}

void OLARClientWindowController::updateTranslationOverlays(OLARTranslationState state, bool animated)
{
    using enum OLARTranslationState;

    OLColoredCircleView* dot = m_view->translationRecordingDotView;
    dot->setColor(
        (state == Recording ? Asset::recordingCircleActive : Asset::recordingCircleInactive).color(m_view->root));
    // The dot follows every state, even one that leaves the overlays alone: it is solid only while
    // recording.
    dot->setHollow(state != Recording);

    // Any other state leaves the overlays as they are.
    if (state == Idle || state == Recording || state == Translating || state == Sent) {
        // At most one of the three is shown. Going from Recording to Translating hides the first
        // and shows the second, and Idle hides them all.
        m_view->translationRecordingContainerView->setShown(state == Recording, animated);
        m_view->translationLoadingView->setShown(state == Translating, animated);
        m_view->translationSentView->setShown(state == Sent, animated);
    }
}

void OLARClientWindowController::toggleTranslation()
{
    if (!m_viewModels.translationViewModel)
        return;

    m_viewModels.translationViewModel->toggleTranslation(
        weakCallback(this, [this](tl::expected<void, OLARTranslationError> result) {
            if (result)
                return;
            const Error error = errorFor(result.error());
            if (result.error() == OLARTranslationError::MissingPermission)
                showError(DelegatingRecoverableError(error, std::make_shared<TranslationRecoverer>(weakFrom(this))));
            else
                showError(error);
        }));
}

} // namespace ol
