#pragma once

#include "session_base/handlers/OLLocalVoipResultHandler.h"
#include "session_windows/remote_support/OLRSClientViewController.h"
#include "session_windows/remote_support/OLTabBarView.h"
#include "ui_base/web/OLWebViewWindowController.h"
#include "view_models/session_base/OLLocalVoIPViewModel.h"
#include "view_models/session_windows/remote_support/OLRSFiletransferModuleViewModel.h"
#include "view_models/session_windows/remote_support/OLRSWindowViewModel.h"

#include <memory>
#include <optional>

namespace ol {

class OLFileTransferUIController;
class OLPreferencesMediator;

namespace ui {
struct OLRSWebViewWindow;
}

/// The window of a support session: the host's tabbed page, a tab for the partner's screen, and the chat.
///
/// Closing it ends the remote control, except when `closeWindow` closes it over a screen that was handed in with
/// `setContentController`. That one goes on in a window of its own.
class OLRSWebViewWindowController : public OLWebViewWindowController,
                                    public OLRSClientViewDelegate,
                                    public OLTabBarViewDelegate,
                                    public OLRSScreenModuleDelegate,
                                    public OLRSFiletransferModuleDelegate,
                                    public OLRSWindowDelegate {
public:
    OLRSWebViewWindowController(std::shared_ptr<OLRSWindowViewModel> viewModel, RemoteSupportServices services,
                                std::shared_ptr<OLPreferencesMediator> preferencesMediator);
    ~OLRSWebViewWindowController() override;

    /// The program's way to close it. Closes the file transfer too.
    void closeWindow();
    /// Shows another session's screen in the remote-control tab. Null takes it out.
    void setContentController(std::shared_ptr<OLRSContentController> controller);

    /// Null unless the window has loaded and its view model lists a native remote-control tab.
    const std::shared_ptr<OLRSClientViewController>& clientViewTabController() const
    {
        return m_clientViewTabController;
    }

    void showWebViewWindow() override;
    void showFileTransferWindow() override;
    void displayError(const Error& error) override;
    void remoteControlTriggered() override;
    void clientSessionDidTriggered() override { remoteControlTriggered(); }
    void switchToWebView() override;
    void tabBarViewDidSelectTab(OLTabBarView* tabBarView, const QString& identifier) override;
    void webViewFinishedLoading(WebView* webView) override;
    bool shouldBringToFront() const override { return false; }

protected:
    void didConstruct() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    enum class CloseSource { User = 0, Program = 1 };

    void setUpButtons();
    void setUpTabs();
    void createNativeTab();
    std::shared_ptr<OLRSContentController> contentController() const;
    void switchWebViewToTabWithIdentifier(const QString& identifier);

    OLMicrophoneState microphoneState() const;
    QIcon microphoneButtonImage() const;
    QString microphoneStatusLabelText() const;
    void microphoneClicked();
    void voipPreferenceClicked();
    void fileTransferClicked();

    const std::shared_ptr<OLRSWindowViewModel> m_viewModel;
    const RemoteSupportServices m_services;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
    const std::shared_ptr<OLWebViewController> m_chatWebViewController;
    OLLocalVoipResultHandler m_localVoIPResultHandler;

    std::unique_ptr<ui::OLRSWebViewWindow> m_view;
    std::shared_ptr<OLRSClientViewController> m_clientViewTabController;
    std::shared_ptr<OLFileTransferUIController> m_fileTransferUIController;

    /// A tab switch that waits for the page to load.
    std::optional<QString> m_cachedWebTabIdentifier;
    CloseSource m_sessionCloseSource = CloseSource::User;
    bool m_shouldPopoutClientWindow = false;
    bool m_isClosing = false;
};

} // namespace ol
