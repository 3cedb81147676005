#pragma once

#include "session_base/OLUISession.h"
#include "sessions/SessionWindows.h"
#include "ui_base/OLUserInteractions.h"
#include "view_models/os_permissions/OLOSPermissionsServerConnectorViewModel.h"
#include "view_models/session_base/OLSessionConnectorViewModels.h"
#include "view_models/sessions/connectors/FeatureConnectorViewModels.h"
#include "view_models/sessions/connectors/OLRemoteScriptingServerConnectorViewModel.h"
#include "view_models/sessions/connectors/RemotePrintingConnectorViewModels.h"

#include <memory>

namespace ol {

/// Lists the user interactions of an incoming remote-control session.
class OLRemoteControlServerUISessionUserInteractionFactory {
public:
    struct Connectors {
        /// Used only on a desktop that has permission checks.
        OLOSPermissionsServerConnectorViewModelFactory osPermissionsServerConnectorViewModelFactory;
        OLClipboardConnectorViewModelFactory clipboardConnectorViewModelFactory;
        OLConfirmRecordingConnectorViewModelFactory confirmRecordingConnectorViewModelFactory;
        OLFileTransferServerConnectorViewModelFactory fileTransferServerConnectorViewModelFactory;
        OLMarkerManagerViewModelFactory markerManagerViewModelFactory;
        OLReceivedMessageBoxConnectorViewModelFactory receivedMessageBoxConnectorViewModelFactory;
        OLRemoteActionsConnectorViewModelFactory remoteActionsConnectorViewModelFactory;
        OLRemotePrintingServerConnectorViewModelFactory remotePrintingServerConnectorViewModelFactory;
        OLRemoteScriptingServerConnectorViewModelFactory remoteScriptingServerConnectorViewModelFactory;
        OLRemoteUpdateServerConnectorViewModelFactory remoteUpdateServerConnectorViewModelFactory;
        OLServerRecordingConnectorViewModelFactory serverRecordingConnectorViewModelFactory;
        OLSessionRecordingConnectorViewModelFactory sessionRecordingConnectorViewModelFactory;
        /// Without its dot.
        QString sessionRecordingExtension;
        /// Whether the question about saving a recording has to block, as while the application quits.
        Callback<bool()> shouldDialogRunModalCallback;
    };

    /// Null unless there are factories for recording consent, markers, remote actions, printing, scripting and
    /// server recording.
    static std::shared_ptr<OLRemoteControlServerUISessionUserInteractionFactory> create(Connectors connectors);

    UserInteractionsFactories createUserInteractionFactories(const UISessionServices& services) const;

private:
    explicit OLRemoteControlServerUISessionUserInteractionFactory(Connectors connectors);

    const Connectors m_connectors;
};

/// The user interface of a connection in which a partner watches or controls this computer: a place in the panel
/// of all incoming sessions. Create it with `make()`, and release it after its teardown.
class OLRemoteControlServerUISession : public OLServerUISession {
public:
    struct RunningSession {
        SessionPanelViewModels panelViewModels;
        SharedPanelCallbacks sharedPanel;
        /// Required.
        std::shared_ptr<OLRemoteControlServerUISessionUserInteractionFactory> userInteractionsFactory;
        /// What an earlier session gave. May be null.
        std::shared_ptr<OLUISessionState> uiSessionState;
        /// Called once, after the panel has been shown.
        Callback<void()> uiReadyCallback;
    };

    /// Needs the grabbing configuration, message boxes, preferences, notifications, client windows and account
    /// pictures.
    explicit OLRemoteControlServerUISession(UISessionServices services);

    /// Only for a connection that waits. The waiting room stays until its view model or the teardown closes it.
    void pendingSessionAdded(const OLPromptaidWaitingRoomViewModelFactory& viewModelFactory);
    void runningSessionAdded(const RunningSession& running);
    void teardownUISession() override;
    std::shared_ptr<OLUISessionState> uiSessionState() const override;

private:
    const UISessionServices m_services;

    PendingSession m_pendingSession;
    std::shared_ptr<OLWidgetPanel> m_widgetPanel;
    UserInteractionList m_userInteractions;
};

} // namespace ol
