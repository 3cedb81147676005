#pragma once

#include "session_base/OLUISession.h"
#include "session_base/screen/OLClientSessionScalingMediator.h"
#include "sessions/SessionWindows.h"
#include "ui_base/OLUserInteractions.h"
#include "view_models/session_base/OLSessionConnectorViewModels.h"
#include "view_models/session_windows/remote_control/OLRemoteControlRemoteScreenListViewModel.h"
#include "view_models/sessions/connectors/AccessConnectorViewModels.h"
#include "view_models/sessions/connectors/FeatureConnectorViewModels.h"
#include "view_models/sessions/connectors/RemotePrintingConnectorViewModels.h"

#include <QMap>

#include <memory>

namespace ol {

/// Lists the user interactions of an outgoing remote-control session.
class OLRemoteControlClientUISessionUserInteractionFactory {
public:
    struct Connectors {
        OLChangeDirectionConnectorViewModelFactory changeDirectionConnectorViewModelFactory;
        OLClientAccessControlsConnectorViewModelFactory clientAccessControlsConnectorViewModelFactory;
        OLClipboardConnectorViewModelFactory clipboardConnectorViewModelFactory;
        OLConfirmRecordingConnectorViewModelFactory confirmRecordingConnectorViewModelFactory;
        OLControlRemoteOLConnectorViewModelFactory controlRemoteOLConnectorViewModelFactory;
        OLTaskchainsClientConnectorViewModelFactory taskchainsClientConnectorViewModelFactory;
        OLReceivedMessageBoxConnectorViewModelFactory receivedMessageBoxConnectorViewModelFactory;
        OLRemotePrintingClientConnectorViewModelFactory remotePrintingClientConnectorViewModelFactory;
        OLRemoteRebootClientConnectorViewModelFactory remoteRebootClientConnectorViewModelFactory;
        OLSessionRecordingConnectorViewModelFactory sessionRecordingConnectorViewModelFactory;
        /// Without its dot.
        QString sessionRecordingExtension;
        /// Whether the question about saving a recording has to block, as while the application quits.
        Callback<bool()> shouldDialogRunModalCallback;
    };

    /// Null if a factory is empty, other than those of the clipboard, of received messages and of session recording.
    static std::shared_ptr<OLRemoteControlClientUISessionUserInteractionFactory> create(Connectors connectors);

    UserInteractionsFactories createUserInteractionFactories(const UISessionServices& services) const;

private:
    explicit OLRemoteControlClientUISessionUserInteractionFactory(Connectors connectors);

    const Connectors m_connectors;
};

/// The user interface of a connection in which the user controls a partner's computer: a window for each remote
/// screen, and a widget panel. Create it with `make()`, and release it after its teardown.
class OLRemoteControlClientUISession : public OLClientUISession, public OLRemoteControlRemoteScreenListDelegate {
public:
    struct RunningSession {
        /// Without it no remote screen is ever shown.
        OLRemoteControlRemoteScreenListViewModelFactory remoteScreenListViewModelFactory;
        SessionPanelViewModels panelViewModels;
        /// Required.
        std::shared_ptr<OLRemoteControlClientUISessionUserInteractionFactory> userInteractionsFactory;
        /// What an earlier session gave. May be null.
        std::shared_ptr<OLUISessionState> uiSessionState;
        /// Called once, last.
        Callback<void()> uiReadyCallback;
        bool showWidgetPanel = true;
    };

    /// Uses all of the services.
    explicit OLRemoteControlClientUISession(UISessionServices services);

    /// Only for a connection that waits. The waiting room closes when the session runs.
    void pendingSessionAdded(const OLPromptaidWaitingRoomViewModelFactory& viewModelFactory);
    void runningSessionAdded(const RunningSession& running);
    void teardownUISession() override;
    std::shared_ptr<OLUISessionState> uiSessionState() const override;

    void addedRemoteScreenWithViewModel(
        const std::shared_ptr<OLRemoteControlSessionRemoteScreenViewModel>& viewModel) override;
    void removedRemoteScreenWithRemoteScreenId(const QString& remoteScreenId) override;
    /// The windows stay until the teardown.
    void removeAllRemoteScreens() override {}

private:
    const UISessionServices m_services;
    const std::shared_ptr<OLClientSessionScalingMediator> m_scalingMediator =
        std::make_shared<OLClientSessionScalingMediator>();

    std::shared_ptr<OLRemoteControlRemoteScreenListViewModel> m_remoteScreenListViewModel;
    PendingSession m_pendingSession;
    std::shared_ptr<OLWidgetPanel> m_widgetPanel;
    /// The panel is normal window level, so the remote screens stand beside it rather than over it.
    bool m_showsWidgetPanel = false;
    QMap<QString, std::shared_ptr<OLClientWindow>> m_remoteScreenWindowControllers;
    UserInteractionList m_userInteractions;
};

} // namespace ol
