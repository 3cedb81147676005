#pragma once

#include "session_base/OLUISession.h"
#include "sessions/SessionWindows.h"
#include "ui_base/OLUserInteractions.h"
#include "view_models/session_base/OLSessionConnectorViewModels.h"
#include "view_models/session_windows/file_transfer/OLFileTransferStartupViewModel.h"
#include "view_models/sessions/connectors/AccessConnectorViewModels.h"
#include "view_models/sessions/connectors/FeatureConnectorViewModels.h"

#include <memory>

namespace ol {

class OLFileTransferUIController;

/// Lists the user interactions of an outgoing file-transfer session.
class OLFileTransferClientUISessionUserInteractionFactory {
public:
    /// Null for an empty factory.
    static std::shared_ptr<OLFileTransferClientUISessionUserInteractionFactory>
    create(OLClientAccessControlsConnectorViewModelFactory clientAccessControlsConnectorViewModelFactory);

    UserInteractionsFactories createUserInteractionFactories(const UISessionServices& services) const;

private:
    explicit OLFileTransferClientUISessionUserInteractionFactory(
        OLClientAccessControlsConnectorViewModelFactory accessControls);

    const OLClientAccessControlsConnectorViewModelFactory m_accessControls;
};

/// The user interface of a connection in which the user transfers files with a partner: the two-pane window.
/// Create it with `make()`, and release it after its teardown.
class OLFileTransferClientUISession : public OLClientUISession {
public:
    /// Needs the message boxes and account pictures.
    explicit OLFileTransferClientUISession(UISessionServices services);

    /// `uiReadyCallback` is called before this returns, also while the partner has yet to agree.
    void runningSessionAdded(const OLFileTransferStartupViewModelFactory& startupViewModelFactory,
                             const OLFileTransferClientUISessionUserInteractionFactory& userInteractionsFactory,
                             const Callback<void()>& uiReadyCallback = {});
    void teardownUISession() override;

private:
    const UISessionServices m_services;

    std::shared_ptr<OLFileTransferUIController> m_fileTransferUIController;
    UserInteractionList m_userInteractions;
};

/// Lists the user interactions of an incoming file-transfer session.
struct OLFileTransferServerUISessionUserInteractionFactory {
    UserInteractionsFactories createUserInteractionFactories(const UISessionServices& services) const;

    OLFileTransferServerConnectorViewModelFactory fileTransferServerConnectorViewModelFactory;
    OLReceivedMessageBoxConnectorViewModelFactory receivedMessageBoxConnectorViewModelFactory;
};

/// The user interface of a connection in which a partner transfers files with this computer: a place in the panel
/// of all incoming sessions. Create it with `make()`, and release it after its teardown.
class OLFileTransferServerUISession : public OLServerUISession {
public:
    struct RunningSession {
        SessionPanelViewModels panelViewModels;
        SharedPanelCallbacks sharedPanel;
        OLFileTransferServerUISessionUserInteractionFactory userInteractionsFactory;
        /// Called once, after the panel has been shown.
        Callback<void()> uiReadyCallback;
    };

    /// Needs the grabbing configuration, message boxes, preferences and account pictures.
    explicit OLFileTransferServerUISession(UISessionServices services);

    void runningSessionAdded(const RunningSession& running);
    void teardownUISession() override;

private:
    const UISessionServices m_services;

    std::shared_ptr<OLWidgetPanel> m_widgetPanel;
    UserInteractionList m_userInteractions;
};

} // namespace ol
