#pragma once

#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "view_models/session_windows/remote_control/OLRemoteControlTouchBarViewModel.h"
#include "view_models/session_windows/remote_support/OLRSScreenModuleViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLClientWindow;
class OLClientWindowContent;
class OLClientWindowContentViewModel;
class OLClientWindowFactory;
class OLFeedbackWindowControllerFactory;
class OLLeaveSessionController;
class OLLeaveSessionControllerFactory;
class OLMessageBoxFactory;

/// What the windows of a support session need of their host.
struct RemoteSupportServices {
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
    std::shared_ptr<OLClientWindowFactory> clientWindowFactory;
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
    std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory;
    /// May be empty.
    OLRemoteControlTouchBarViewModelFactory touchBarViewModelFactory;
};

/// Runs the remote control of a support session: makes the content for the partner's screen, moves that into a
/// window of its own on request, and ends it. Its release ends the remote control too.
class OLRSContentController : public Object,
                              public OLRemoteControlRemoteScreenListDelegate,
                              public OLRSScreenModuleStandaloneDelegate {
public:
    OLRSContentController(std::shared_ptr<OLRSScreenModuleViewModel> viewModel, RemoteSupportServices services,
                          bool popoutImmediately);
    ~OLRSContentController() override;

    /// What a tab should show: null before there is a screen, and once that has popped out. Can be observed.
    const std::shared_ptr<OLClientWindowContent>& clientWindowViewController() const { return m_content(); }
    /// False once the screen has popped out.
    bool isSessionRunning() const { return m_clientWindowContentViewModel != nullptr; }
    bool hasPopoutWindow() const { return m_popoutClientWindowController != nullptr; }

    /// A window that the screen pops out into keeps `width` free at the right edge of the screen.
    void leaveRoomAtRight(int width) { m_roomAtRight = width; }
    /// Does nothing unless the session is running.
    void popoutClientView();
    void showPopupWindow();
    /// Leaves without asking, once.
    void closeSession();

    void remoteControlStarted() override;
    void addedRemoteScreenWithViewModel(
        const std::shared_ptr<OLRemoteControlSessionRemoteScreenViewModel>& viewModel) override;
    void removedRemoteScreenWithRemoteScreenId(const QString&) override { closeSession(); }
    void removeAllRemoteScreens() override { closeSession(); }

protected:
    void didConstruct() override;

private:
    void cleanPopoutWindowHandling();

    const std::shared_ptr<OLRSScreenModuleViewModel> m_screenModuleViewModel;
    const RemoteSupportServices m_services;
    const bool m_popoutImmediately;

    std::shared_ptr<OLRemoteControlRemoteScreenListViewModel> m_remoteScreenListViewModel;
    std::shared_ptr<OLClientWindowContentViewModel> m_clientWindowContentViewModel;
    std::shared_ptr<OLLeaveSessionControllerFactory> m_leaveSessionControllerFactory;
    std::shared_ptr<OLLeaveSessionController> m_leaveSessionController;
    Observable<std::shared_ptr<OLClientWindowContent>> m_content;
    std::shared_ptr<OLClientWindow> m_popoutClientWindowController;
    int m_roomAtRight = 0;
};

} // namespace ol
