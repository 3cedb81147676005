#pragma once

#include "augmented_reality/OLARClientWindowControllerFactory.h"
#include "foundation/Object.h"

#include <memory>

namespace ol::sample {

class SampleCamera;
class SampleRecording;
class SampleScreenSharing;
class SampleSession;
class SampleSessionReport;
class SampleTranslation;

/// A customer who points a phone at a router. Create it with `make()`.
/// Empty one of its view-model factories to take that feature away.
class SampleAugmentedReality : public Object, public OLARClientViewModel {
public:
    /// The session gives the title, the microphone and the comment, and hears when the expert leaves.
    explicit SampleAugmentedReality(std::shared_ptr<SampleSession> connection);

    /// The factory keeps this object alive. Without a mediator it has a preferences window of its own.
    std::shared_ptr<OLARClientWindowControllerFactory>
    windowControllerFactory(std::shared_ptr<OLPreferencesMediator> preferencesMediator = nullptr);

    QString notifyTakeScreenshotPressed() override;
    void notifyScreenshotSaved(const QString& identifier, const QString& filePath) override;

    const std::shared_ptr<SampleSession> session;
    const std::shared_ptr<SampleCamera> camera;
    const std::shared_ptr<SampleRecording> recording;
    const std::shared_ptr<SampleScreenSharing> screenSharing;
    const std::shared_ptr<SampleTranslation> translation;
    const std::shared_ptr<SampleSessionReport> report;

protected:
    void didConstruct() override;

private:
    int m_screenshots = 0;
};

} // namespace ol::sample
