#pragma once

#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "sample_host/session_base/SampleSession.h"
#include "session_base/OLUISession.h"
#include "view_models/sessions/connectors/AccessConnectorViewModels.h"
#include "view_models/sessions/connectors/FeatureConnectorViewModels.h"
#include "view_models/sessions/connectors/OLRemoteScriptingServerConnectorViewModel.h"
#include "view_models/sessions/connectors/RemotePrintingConnectorViewModels.h"

#include <memory>

namespace ol::sample {

class SampleRemoteScreen;

/// Who is at the other end.
struct SamplePartner {
    QString name = u"Workstation 2"_s;
    quint64 accountId = 0;
    /// Takes a few seconds to agree to an outgoing connection, while the user is told to wait.
    bool asksForConfirmation = false;
};

/// One connection of `SampleConnections`, and the things that its partner can do.
class SampleConnection : public Object {
public:
    /// How long the user has for a partner's question.
    static constexpr int secondsToAnswer = 30;

    SampleConnection(SamplePartner otherSide, OLSessionParticipantRole role,
                     std::shared_ptr<OLUISession> userInterface);

    /// Ends it on a later turn, as when the partner hangs up.
    void end();

    // Each does nothing in a kind of session that lacks the feature.
    /// Outgoing remote control: if the user agrees, an incoming session takes its place.
    void partnerAsksToSwitchSides();
    /// Outgoing remote control: the document takes two seconds to arrive.
    void partnerPrints(const QString& document);
    /// Incoming remote control: downloaded, started and finished, a step a second.
    void partnerRunsScript(const QString& script);
    /// Incoming remote control.
    void partnerInstallsPrinterDriver();

    const SamplePartner partner;
    const std::shared_ptr<SampleSession> session;
    /// Null once it has ended.
    std::shared_ptr<OLUISession> uiSession;
    /// Of outgoing remote control, until it has ended.
    std::shared_ptr<SampleRemoteScreen> screen;

    Observable<bool> isPending;
    Observable<bool> hasEnded;
    Callback<void()> didAgreeToSwitchSides;

    // Reach the user interface through their delegates.
    const std::shared_ptr<OLChangeDirectionConnectorViewModel> changeDirection =
        make<OLChangeDirectionConnectorViewModel>();
    const std::shared_ptr<OLClientAccessControlsConnectorViewModel> accessControls =
        make<OLClientAccessControlsConnectorViewModel>();
    const std::shared_ptr<OLTaskchainsClientConnectorViewModel> taskchains =
        make<OLTaskchainsClientConnectorViewModel>();
    const std::shared_ptr<OLRemotePrintingClientConnectorViewModel> printingClient =
        make<OLRemotePrintingClientConnectorViewModel>();
    const std::shared_ptr<OLRemotePrintingServerConnectorViewModel> printingServer =
        make<OLRemotePrintingServerConnectorViewModel>();
    const std::shared_ptr<OLRemoteActionsConnectorViewModel> remoteActions = make<OLRemoteActionsConnectorViewModel>();
    const std::shared_ptr<OLRemoteScriptingServerConnectorViewModel> scripting =
        make<OLRemoteScriptingServerConnectorViewModel>();

private:
    void continuePrinting(qint64 jobId, const QString& document, int step);

    qint64 m_lastJobId = 0;
};

} // namespace ol::sample
