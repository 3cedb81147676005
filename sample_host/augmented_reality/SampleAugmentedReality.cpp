/*
 * Puts a sample session together from one camera and the features that act on it, and hands them
 * out through view-model factories. Five of the factories return the same camera, so marking,
 * zooming and text recognition all work on one picture. Recording, screen sharing and translation
 * share that camera too and show their effects on it. A started recording or a saved screenshot
 * raises the flag that makes the session report dialog due.
 */
#include "sample_host/augmented_reality/SampleAugmentedReality.h"

#include "sample_host/augmented_reality/SampleCamera.h"
#include "sample_host/augmented_reality/SampleFeatures.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"

#include <QFileInfo>

namespace ol::sample {
namespace {

// The callable holds its own shared_ptr, so the view model lives at least as long as the factory,
// and every call returns the same object.
template <typename T>
auto giving(std::shared_ptr<T> viewModel)
{
    return [viewModel] { return viewModel; };
}

} // namespace

// The features take `camera` in their initializers, so it must stay declared before them in the
// class.
SampleAugmentedReality::SampleAugmentedReality(std::shared_ptr<SampleSession> connection)
    : session(std::move(connection))
    , camera(make<SampleCamera>())
    , recording(make<SampleRecording>(camera))
    , screenSharing(make<SampleScreenSharing>(camera))
    , translation(make<SampleTranslation>(camera))
    , report(make<SampleSessionReport>())
{
    localVoipViewModelFactory = session->localVoipViewModelFactory();
    titleViewModelFactory = session->titleViewModelFactory();
    leaveSessionViewModelFactory = session->leaveSessionViewModelFactory();
    videoViewModelFactory = {giving(camera)};
    markingViewModelFactory = {giving(camera)};
    markerDataViewModelFactory = {giving(camera)};
    cameraControlViewModelFactory = {giving(camera)};
    textRecognitionViewModelFactory = {giving(camera)};
    sessionRecordingViewModelFactory = {giving(recording)};
    screenSharingViewModelFactory = {giving(screenSharing)};
    translationViewModelFactory = {giving(translation)};
    sessionReportingSaveDialogViewModelFactory = {giving(report)};

    screenSharing->remoteScreenProperties.set({.size = {1080, 1920}, .scalePercent = 300});
    report->sessionReportDefaultSavingDirPath.set(u"Documents/Session reports"_s);
}

void SampleAugmentedReality::didConstruct()
{
    // There is something to report once a recording or a screenshot has been made.
    observe(this, recording->recordingState, [this](OLARRecordingState state) {
        // Other states are ignored, so stopping the recording does not lower the flag again.
        if (state == OLARRecordingState::Recording)
            report->shouldDialogBeShown.set(true);
    });
}

std::shared_ptr<OLARClientWindowControllerFactory>
SampleAugmentedReality::windowControllerFactory(std::shared_ptr<OLPreferencesMediator> preferencesMediator)
{
    // Captures a shared pointer to this object, which must therefore already be owned by one.
    return std::make_shared<OLARClientWindowControllerFactoryImpl>(
        OLARClientViewModelFactory{giving(sharedFrom(this))}, session->sessionCommentViewModelFactory(),
        messageBoxFactory(), std::make_shared<SampleAccountPictureLoaderFactory>(),
        preferencesMediator ? std::move(preferencesMediator) : std::make_shared<SamplePreferencesMediator>());
}

QString SampleAugmentedReality::notifyTakeScreenshotPressed()
{
    // Incremented before use: the first screenshot is "1", the second "2".
    return QString::number(++m_screenshots);
}

void SampleAugmentedReality::notifyScreenshotSaved(const QString& identifier, const QString& filePath)
{
    // An empty path counts as not saved: no notice and nothing to report.
    if (filePath.isEmpty())
        return;
    camera->showNotice(u"Screenshot %1 is saved as %2"_s.arg(identifier, QFileInfo(filePath).fileName()));
    report->shouldDialogBeShown.set(true);
}

} // namespace ol::sample
