#include "sample_host/sessions/support/SampleSupportSessions.h"

#include "sample_host/augmented_reality/SampleAugmentedReality.h"
#include "sample_host/session_windows/remote_support/SampleSupportWindow.h"
#include "sample_host/session_windows/session_player/SamplePlayer.h"
#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/support/Answers.h"
#include "session_windows/session_player/OLSessionPlayerViewController.h"
#include "sessions/remote_support/RemoteSupportUISessions.h"
#include "sessions/session_player/OLSessionPlayerUISession.h"

#include <QFileInfo>

#include <utility>

namespace ol::sample {

namespace {

using ReportModules = Callback<void(OLRSStartupDelegate&)>;

/// Reports its modules on a later turn.
class Startup : public Object, public OLRSStartupViewModel {
public:
    Startup(std::shared_ptr<SampleSession> session, ReportModules report)
        : m_session(std::move(session))
        , m_report(std::move(report))
    {
    }

    void start() override
    {
        respond(this, [this] {
            if (const auto uiSession = delegate.lock(); uiSession && !m_session->hasLeft())
                m_report(*uiSession);
        });
    }

private:
    const std::shared_ptr<SampleSession> m_session;
    const ReportModules m_report;
};

OLRSStartupViewModelFactory startup(const std::shared_ptr<SampleSession>& session, const ReportModules& report)
{
    return {[session, report] { return make<Startup>(session, report); }};
}

std::shared_ptr<OLRemoteSupportClientUISessionUserInteractionFactory> userInteractions(SampleSession& session)
{
    return OLRemoteSupportClientUISessionUserInteractionFactory::create({
        .sessionRecordingConnectorViewModelFactory = session.sessionRecordingConnectorViewModelFactory(),
        .sessionRecordingExtension = u"olrec"_s,
    });
}

} // namespace

/// One connection or player, with its UI sessions.
struct SampleSupportSessions::Running : Object {
    void runSupport(const ReportModules& report, std::shared_ptr<OLARClientWindowControllerFactory> arFactory = nullptr)
    {
        const auto support = make<OLRemoteSupportClientUISession>(services);
        uiSession = support;
        support->runningSessionAdded(startup(session, report),
                                     {.widgetAbstractViewModelFactory = session->widgetAbstractViewModelFactory(),
                                      .widgetPanelViewModelFactory = session->widgetPanelViewModelFactory(),
                                      .leaveSessionViewModelFactory = session->leaveSessionViewModelFactory()},
                                     std::move(arFactory), *userInteractions(*session));
    }

    void shareScreen(const std::shared_ptr<SampleScreenModule>& screenModule)
    {
        if (screenSharing)
            return;
        screenSharing = make<OLRemoteSupportScreenSharingClientUISession>(services);
        screenModule->didEnd = weakCallback(this, &Running::endScreenSharing);
        // The support session goes on serving the connection's recordings.
        screenSharing->runningSessionAdded(
            startup(session, [screenModule](auto& ui) { ui.rsScreenSharingReadyWithViewModel(screenModule); }),
            std::static_pointer_cast<OLRemoteSupportClientUISession>(uiSession),
            *userInteractions(*make<SampleSession>()));
    }

    void endScreenSharing()
    {
        if (const auto ended = std::exchange(screenSharing, nullptr))
            ended->teardownUISession();
    }

    UISessionServices services;
    std::shared_ptr<SampleSession> session;
    std::shared_ptr<OLUISession> uiSession;
    std::shared_ptr<OLRemoteSupportScreenSharingClientUISession> screenSharing;
};

SampleSupportSessions::SampleSupportSessions(std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : m_preferencesMediator(std::move(preferencesMediator))
{
}

SampleSupportSessions::~SampleSupportSessions()
{
    endAllSessions();
}

void SampleSupportSessions::openSupportSession(const QString& partnerName)
{
    const auto running = add(partnerName);
    const auto window = make<SampleSupportWindow>(running->session);
    running->runSupport([window](auto& ui) { ui.rsReadyWithViewModel(window); });
}

void SampleSupportSessions::openScreenSharingSession(const QString& partnerName)
{
    const auto running = add(partnerName);
    const auto window = make<SampleSupportWindow>(running->session);
    window->startRemoteControl = weakCallback(
        running.get(), [sharing = running.get(), screen = window->screenModule] { sharing->shareScreen(screen); });
    running->runSupport([window](auto& ui) {
        ui.rsReadyWithViewModel(window);
        window->startRemoteControl();
    });
}

void SampleSupportSessions::openScreenOnlySession(const QString& partnerName)
{
    const auto running = add(partnerName);
    const auto screenModule = make<SampleScreenModule>(running->session);
    screenModule->didEnd = running->session->didLeave;
    running->runSupport([screenModule, panel = running->session->panel](auto& ui) {
        ui.rsScreenSharingReadyWithViewModel(screenModule);
        panel->activateWidgetCallback(OLWidgetIdentifier::sessionList);
    });
}

void SampleSupportSessions::openAugmentedRealitySession(const QString& partnerName)
{
    const auto running = add(partnerName);
    const auto files = make<SampleFiletransferModule>(FileTransferPartner{.name = partnerName});
    running->runSupport([files](auto& ui) { ui.arReadyWithFtModuleViewModel(files); },
                        make<SampleAugmentedReality>(running->session)->windowControllerFactory(m_preferencesMediator));
}

void SampleSupportSessions::playRecording(const QString& path)
{
    const auto running = add(QFileInfo(path).completeBaseName());
    const auto uiSession = make<OLSessionPlayerUISession>(
        running->services, std::make_shared<OLSessionPlayerClientWindowContentAbstractFactoryImpl>());
    running->uiSession = uiSession;
    const auto player = make<SamplePlayer>(running->session);
    uiSession->runningSessionAdded({[player] { return player; }}, [player] { player->play(); });
}

void SampleSupportSessions::endAllSessions()
{
    for (const auto& running : std::vector(m_running))
        end(running);
}

std::shared_ptr<SampleSupportSessions::Running> SampleSupportSessions::add(const QString& partnerName)
{
    auto running = make<Running>();
    running->services = SampleConnections::sampleServices();
    running->services.preferencesMediator = m_preferencesMediator;
    running->session = make<SampleSession>(partnerName);
    running->session->didLeave = weakCallback(this, [this, weak = std::weak_ptr(running)] { end(weak.lock()); });
    m_running.push_back(running);
    numberOfSessions.set(int(m_running.size()));
    return running;
}

void SampleSupportSessions::end(const std::shared_ptr<Running>& running)
{
    if (std::erase(m_running, running) == 0)
        return;
    running->session->hasLeft.set(true);
    // First, or its screen would go on in a window of its own.
    running->endScreenSharing();
    running->uiSession->teardownUISession();
    numberOfSessions.set(int(m_running.size()));
}

} // namespace ol::sample
