#pragma once

#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "sample_host/sessions/connections/SampleConnection.h"
#include "sessions/SessionWindows.h"
#include "view_models/os_permissions/OLOSPermissionsServerConnectorViewModel.h"

#include <chrono>
#include <memory>
#include <vector>

namespace ol {
class OLRemoteControlServerUISession;
}

namespace ol::sample {

/// All connections of one sample host. Each gets its UI session, which is torn down and released when the connection
/// ends: because the user left it, on `end()`, or with this object. Create it with `make()`.
///
///     auto services = SampleConnections::sampleServices();
///     services.loginMediator = loginMediator;
///     m_connections = make<SampleConnections>(services);
///     m_connections->controlComputer({.name = u"Workstation 2"_s});
class SampleConnections : public Object {
public:
    static constexpr std::chrono::seconds timeUntilSupporterConnects{8};

    /// Sample services of their own, with no contact picker, no sign-in and no customisation.
    static UISessionServices sampleServices();

    explicit SampleConnections(UISessionServices services = sampleServices());
    ~SampleConnections() override;

    // Outgoing. The caller need not keep the connection.
    /// Goes through the waiting room to the partner's desktop.
    std::shared_ptr<SampleConnection> controlComputer(const SamplePartner& partner = {});
    /// Ends when its window closes.
    std::shared_ptr<SampleConnection> transferFiles(const SamplePartner& partner = {});
    /// Ends by itself after a moment, with a notification.
    std::shared_ptr<SampleConnection> sendFiles(const SamplePartner& partner, int numberOfFiles);

    // Incoming. They share one panel.
    std::shared_ptr<SampleConnection> acceptRemoteControl(const SamplePartner& partner);
    /// Those of a meeting that this computer presents to, who watch it.
    std::shared_ptr<SampleConnection> presentTo(const SamplePartner& meeting);
    std::shared_ptr<SampleConnection> acceptFileTransfer(const SamplePartner& partner);
    /// Has no place in the panel. Ends by itself after a moment, with a notification.
    std::shared_ptr<SampleConnection> acceptSentFile(const SamplePartner& partner);
    /// Shows the waiting room until `supporter` connects and controls this computer. Closing it ends the connection.
    std::shared_ptr<SampleConnection> waitForSupporter(const SamplePartner& supporter);

    /// Ends them at once, as before quitting.
    void endAll();

    /// Those that have not ended, oldest first.
    Observable<std::vector<std::shared_ptr<SampleConnection>>> connections;
    /// Whether the user is signed in, as an invitation into a session has to know.
    Reader<bool> isSignedIn = true;
    /// For incoming remote control. May stay empty.
    OLOSPermissionsServerConnectorViewModelFactory osPermissionsServerConnectorViewModelFactory;

private:
    std::shared_ptr<SampleConnection> acceptScreen(const SamplePartner& partner, OLSessionParticipantRole role);
    std::shared_ptr<SampleConnection> add(const SamplePartner& partner, OLSessionParticipantRole role,
                                          std::shared_ptr<OLUISession> uiSession);
    void remove(const std::shared_ptr<SampleConnection>& connection);
    void endOnceSent(SampleConnection& connection, const QString& report) const;
    void runIncoming(OLRemoteControlServerUISession& uiSession, SampleConnection& connection);
    void switchSides(SampleConnection& outgoing);
    SharedPanelCallbacks sharedPanelCallbacks();

    const UISessionServices m_services;
    std::weak_ptr<OLWidgetPanel> m_sharedPanel;
    /// The panel's layout when the last remote-control session ended.
    std::shared_ptr<OLUISessionState> m_uiSessionState;
};

} // namespace ol::sample
