#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Object.h"
#include "view_models/augmented_reality/OLARClientViewModel.h"

#include <QList>
#include <QRect>

#include <optional>

namespace ol::sample {

class SampleCamera;

/// A feature whose effects show on the camera's picture. Create each with `make()`.
class SampleFeature : public Object {
public:
    explicit SampleFeature(std::shared_ptr<SampleCamera> camera);

protected:
    const std::shared_ptr<SampleCamera> m_camera;
};

class SampleRecording : public SampleFeature, public OLARSessionRecordingViewModel {
public:
    using SampleFeature::SampleFeature;

    void startRecording(OLARCompletion<OLARStartRecordingError> completionHandler) override;
    void stopRecording(OLARCompletion<OLARStopRecordingError> completionHandler) override;

    std::optional<OLARStartRecordingError> startFailure;
    std::optional<OLARStopRecordingError> stopFailure;
};

/// Copies the shared region into a corner of the camera's picture, where the desktop lets it.
class SampleScreenSharing : public SampleFeature, public OLARScreenSharingViewModel {
public:
    using SampleFeature::SampleFeature;

    void startScreenSharing(int windowId, OLARCompletion<OLARScreenSharingError> completionHandler) override;
    void stopScreenSharing(OLARCompletion<OLARScreenSharingError> completionHandler) override;
    void windowDidFinishResizingToMaxSize() override;

    /// In screen coordinates. Empty while nothing is shared.
    QRect sharedRegion() const;

    /// Of both starting and stopping.
    std::optional<OLARScreenSharingError> failure;
    int resizesToMaximum = 0;

private:
    int m_windowId = 0;
    Timer m_grabbing;
};

class SampleTranslation : public SampleFeature, public OLARTranslationViewModel {
public:
    using SampleFeature::SampleFeature;

    void toggleTranslation(OLARCompletion<OLARTranslationError> completionHandler) override;
    void send() override;

    std::optional<OLARTranslationError> failure;

private:
    Timer m_nextStep;
};

class SampleSessionReport : public OLSessionReportingSaveDialogViewModel {
public:
    void updateSessionReportingSavingPath(const std::optional<QString>& path) override;

    /// Every answer so far.
    QList<std::optional<QString>> savingPaths;
};

} // namespace ol::sample
