#pragma once

#include "foundation/Object.h"
#include "foundation/Observable.h"

#include <QString>

#include <memory>
#include <vector>

namespace ol {
class OLPreferencesMediator;
class OLUISession;
} // namespace ol

namespace ol::sample {

/// Opens remote-support sessions and recordings, and holds each until it has ended. Create it with `make()`.
///
/// Closing a session's window tears the session down and releases it. So does the release of this object.
class SampleSupportSessions : public Object {
public:
    explicit SampleSupportSessions(std::shared_ptr<OLPreferencesMediator> preferencesMediator);
    ~SampleSupportSessions() override;

    /// The support window, with its pages, chat and file transfer. Its last tab starts remote control.
    void openSupportSession(const QString& partnerName);
    /// The support window, with a second session that shares the partner's screen into it.
    void openScreenSharingSession(const QString& partnerName);
    /// The partner's screen in a window of its own, with no support window.
    void openScreenOnlySession(const QString& partnerName);
    /// The picture of the partner's camera.
    void openAugmentedRealitySession(const QString& partnerName);
    /// Plays a drawn recording under the name of that file, which is not read.
    void playRecording(const QString& path);

    void endAllSessions();

    /// Running connections and players.
    Observable<int> numberOfSessions;

private:
    struct Running;

    std::shared_ptr<Running> add(const QString& partnerName);
    void end(const std::shared_ptr<Running>& running);

    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
    std::vector<std::shared_ptr<Running>> m_running;
};

} // namespace ol::sample
