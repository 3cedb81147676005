#pragma once

#include "session_base/OLUISession.h"
#include "sessions/SessionWindows.h"
#include "ui_base/OLUserInteractions.h"
#include "view_models/session_base/OLSessionConnectorViewModels.h"
#include "view_models/session_windows/remote_support/OLRSStartupViewModel.h"

#include <memory>

namespace ol {

class OLARClientWindowControllerFactory;
class OLRSContentController;
class OLRSWebViewWindowController;
class OLWindowController;

/// Lists the user interactions of a support session, and of one that shares a screen into it.
class OLRemoteSupportClientUISessionUserInteractionFactory {
public:
    struct Connectors {
        OLSessionRecordingConnectorViewModelFactory sessionRecordingConnectorViewModelFactory;
        /// For the recordings of the augmented-reality window. May be empty.
        OLSessionRecordingConnectorViewModelFactory sessionRecordingConnectorVantorViewModelFactory;
        /// Both without their dot.
        QString sessionRecordingExtension;
        QString sessionRecordingVantorExtension;
        Callback<bool()> shouldDialogRunModalCallback;
    };

    /// Null without the first factory.
    static std::shared_ptr<OLRemoteSupportClientUISessionUserInteractionFactory> create(Connectors connectors);

    UserInteractionsFactories
    createUserInteractionFactories(const std::shared_ptr<OLMessageBoxFactory>& messageBoxFactory) const;

private:
    explicit OLRemoteSupportClientUISessionUserInteractionFactory(Connectors connectors);

    const Connectors m_connectors;
};

/// The user interface of a support session. It opens a window for each module that the start-up view model reports
/// as ready. Create it with `make()`, and release it after its teardown.
class OLRemoteSupportClientUISession : public OLClientUISession, public OLRSStartupDelegate {
public:
    /// Needs the message boxes, account pictures, client windows, grabbing, preferences and feedback windows.
    explicit OLRemoteSupportClientUISession(UISessionServices services);
    ~OLRemoteSupportClientUISession() override;

    /// The panel has no video widget, whatever `panelViewModels` holds. `uiReadyCallback` is called before this
    /// returns.
    void runningSessionAdded(const OLRSStartupViewModelFactory& startupViewModelFactory,
                             SessionPanelViewModels panelViewModels,
                             std::shared_ptr<OLARClientWindowControllerFactory> arWindowControllerFactory,
                             const OLRemoteSupportClientUISessionUserInteractionFactory& userInteractionsFactory,
                             const Callback<void()>& uiReadyCallback = {});
    void teardownUISession() override;

    /// Passes it on to the support window, if there is one.
    void setContentController(std::shared_ptr<OLRSContentController> controller);

    void rsReadyWithViewModel(std::shared_ptr<OLRSWindowViewModel> viewModel) override;
    void rsScreenSharingReadyWithViewModel(std::shared_ptr<OLRSScreenModuleViewModel> viewModel) override;
    void arReadyWithFtModuleViewModel(std::shared_ptr<OLRSFiletransferModuleViewModel> viewModel) override;

private:
    const UISessionServices m_services;

    std::shared_ptr<OLRSStartupViewModel> m_rsStartupViewModel;
    std::shared_ptr<OLWidgetPanelWindowControllerFactory> m_widgetPanelFactory;
    std::shared_ptr<OLARClientWindowControllerFactory> m_arWindowControllerFactory;
    UserInteractionList m_userInteractions;

    std::shared_ptr<OLRSWebViewWindowController> m_rsWindowController;
    std::shared_ptr<OLRSContentController> m_sdkContentController;
    std::shared_ptr<OLWidgetPanel> m_widgetPanel;
    std::shared_ptr<OLWindowController> m_arWindowController;
};

/// The user interface of a session that shares a screen into the window of a support session on the same connection.
/// If that session is torn down first, the screen goes on in a window of its own.
/// Create it with `make()`, and release it after its teardown.
class OLRemoteSupportScreenSharingClientUISession : public OLClientUISession, public OLRSStartupDelegate {
public:
    /// Needs the message boxes, account pictures, client windows and feedback windows.
    explicit OLRemoteSupportScreenSharingClientUISession(UISessionServices services);

    /// Holds `associatedSession` from now on. `uiReadyCallback` is called before this returns.
    void runningSessionAdded(const OLRSStartupViewModelFactory& startupViewModelFactory,
                             std::shared_ptr<OLRemoteSupportClientUISession> associatedSession,
                             const OLRemoteSupportClientUISessionUserInteractionFactory& userInteractionsFactory,
                             const Callback<void()>& uiReadyCallback = {});
    void teardownUISession() override;

    void rsScreenSharingReadyWithViewModel(std::shared_ptr<OLRSScreenModuleViewModel> viewModel) override;
    // These two are the associated session's.
    void rsReadyWithViewModel(std::shared_ptr<OLRSWindowViewModel>) override {}
    void arReadyWithFtModuleViewModel(std::shared_ptr<OLRSFiletransferModuleViewModel>) override {}

private:
    const UISessionServices m_services;

    std::shared_ptr<OLRSStartupViewModel> m_rsStartupViewModel;
    std::shared_ptr<OLRemoteSupportClientUISession> m_remoteSupportUISession;
    UserInteractionList m_userInteractions;
    std::shared_ptr<OLRSContentController> m_contentController;
};

} // namespace ol
