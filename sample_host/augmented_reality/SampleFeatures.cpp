/*
 * Simulates recording, screen sharing, translation and the session report without a real partner.
 * Commands with a completion handler go through answer(), which either reports the failure a scene
 * has set or does the work and reports success. Visible results go to the shared camera as notices
 * or as a picture in its corner. Screen sharing and translation each keep one timer, and stopping
 * it is what ends their activity.
 */
#include "sample_host/augmented_reality/SampleFeatures.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/augmented_reality/SampleCamera.h"
#include "sample_host/support/Answers.h"

#include <QScreen>

using namespace std::chrono_literals;

namespace ol::sample {
namespace {

/// On a later turn: the failure if there is one, else `work` and success.
template <typename Failure>
void answer(QObject* owner, OLARCompletion<Failure> completion, std::optional<Failure> failure, Callback<void()> work)
{
    // Captured by value, so the outcome is fixed when the command is given; changing the feature's
    // failure afterwards affects only later commands.
    respond(owner, [completion, failure, work] {
        if (failure) {
            completion(tl::unexpected(*failure));
            return;
        }
        // Done before the completion, so the caller already finds the new state when it hears of
        // success.
        work();
        completion({});
    });
}

} // namespace

SampleFeature::SampleFeature(std::shared_ptr<SampleCamera> camera)
    : m_camera(std::move(camera))
{
}

void SampleRecording::startRecording(OLARCompletion<OLARStartRecordingError> completionHandler)
{
    answer(this, completionHandler, startFailure, [this] {
        recordingState.set(OLARRecordingState::Recording);
        m_camera->showNotice(u"The customer has agreed to the recording"_s);
    });
}

void SampleRecording::stopRecording(OLARCompletion<OLARStopRecordingError> completionHandler)
{
    answer(this, completionHandler, stopFailure, [this] {
        // Checked before the state is reset. Stopping while idle still succeeds, just without a
        // notice.
        if (recordingState() == OLARRecordingState::Recording)
            m_camera->showNotice(u"The recording has stopped"_s);
        recordingState.set(OLARRecordingState::Idle);
    });
}

void SampleScreenSharing::startScreenSharing(int windowId, OLARCompletion<OLARScreenSharingError> completionHandler)
{
    answer(this, completionHandler, failure, [this, windowId] {
        m_windowId = windowId;
        screenSharingState.set(OLARScreenSharingState::Sharing);
        m_grabbing.startRepeating(this, 500ms, [this] {
            // Looked up by number at every grab, because the window may have closed in the
            // meantime. The last picture then stays until sharing is stopped.
            const OLWindow* window = Application::windowWithNumber(m_windowId);
            if (!window)
                return;
            QScreen* screen = window->screen();
            // The window's geometry counts from the desktop's origin, but grabWindow(0) counts
            // from the screen's. On a screen that begins at x = 1920, a window at 2000 is grabbed
            // from 80.
            const QRect region = sharedRegion().translated(-screen->geometry().topLeft());
            m_camera->sharedPicture.set(
                screen->grabWindow(0, region.x(), region.y(), region.width(), region.height()).toImage());
        });
    });
}

void SampleScreenSharing::stopScreenSharing(OLARCompletion<OLARScreenSharingError> completionHandler)
{
    answer(this, completionHandler, failure, [this] {
        m_windowId = 0;
        // Otherwise the repeating grab would go on after sharing has ended.
        m_grabbing.stop();
        m_camera->sharedPicture.set({});
        screenSharingState.set(OLARScreenSharingState::NotSharing);
    });
}

void SampleScreenSharing::windowDidFinishResizingToMaxSize()
{
    ++resizesToMaximum;
    m_camera->showNotice(u"The customer's screen cannot show more than this"_s);
}

QRect SampleScreenSharing::sharedRegion() const
{
    const OLWindow* window = Application::windowWithNumber(m_windowId);
    return window ? window->geometry() : QRect();
}

void SampleTranslation::toggleTranslation(OLARCompletion<OLARTranslationError> completionHandler)
{
    answer(this, completionHandler, failure, [this] {
        // Any state but Idle is cancelled, even halfway through sending. Every step uses the same
        // timer, so one stop() is enough to keep a later step from changing the state.
        if (translationState() != OLARTranslationState::Idle) {
            m_nextStep.stop();
            translationState.set(OLARTranslationState::Idle);
            return;
        }
        recordedSeconds.set(0);
        translationState.set(OLARTranslationState::Recording);
        m_nextStep.startRepeating(this, 1s, [this] { recordedSeconds.set(recordedSeconds() + 1); });
    });
}

void SampleTranslation::send()
{
    // Only a running recording can be sent, so a second call while sending is ignored.
    if (translationState() != OLARTranslationState::Recording)
        return;

    translationState.set(OLARTranslationState::Recorded);
    // Starting this timer for the next step also ends its use as the seconds counter. The steps
    // take 0.2, 1.5 and 2 seconds, so the state is Idle again 3.7 seconds after sending.
    m_nextStep.start(this, 200ms, [this] {
        translationState.set(OLARTranslationState::Translating);
        m_nextStep.start(this, 1500ms, [this] {
            translationState.set(OLARTranslationState::Sent);
            m_camera->showNotice(u"Enchufe el cable amarillo, por favor"_s);
            m_nextStep.start(this, 2s, [this] { translationState.set(OLARTranslationState::Idle); });
        });
    });
}

void SampleSessionReport::updateSessionReportingSavingPath(const std::optional<QString>& path)
{
    // Kept even when no dialog is due. An absent path is recorded as such, and only the
    // notification replaces it with the default folder.
    savingPaths.append(path);
    if (shouldDialogBeShown()) {
        Desktop::current().showNotification({.key = u"session-report"_s,
                                             .title = u"Folder for the session report"_s,
                                             .text = path.value_or(sessionReportDefaultSavingDirPath())});
    }
}

} // namespace ol::sample
