#pragma once

#include "augmented_reality/screen_sharing/OLARScreenSharingWindowCalculations.h"
#include "core_ui/controllers/OLWindowController.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace ol {

class OLARScreenShareWindow;
class OLMessageBoxFactory;

/// The frame with which the expert chooses what the customer sees of the screen. It shows only while that is shared.
class OLARScreenSharingWindowController : public OLWindowController {
public:
    OLARScreenSharingWindowController(std::shared_ptr<OLARScreenSharingViewModel> viewModel,
                                      std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);
    ~OLARScreenSharingWindowController() override;

    /// Showing a failure is left to `completion`.
    void startSharing(OLARCompletion<OLARScreenSharingError> completion);
    void stopSharingAction();

    void showWindow() override;

protected:
    void didConstruct() override;
    OLWindow* createWindow() override;
    void windowDidLoad() override;
    /// Sharing must not go on without its frame, so the user's close stops it.
    void closeForUser() override { stopSharingAction(); }
    void windowDidMove() override { followFrame(); }
    void windowDidResize() override { followFrame(); }

private:
    void remoteScreenDidChange(const OLARRemoteScreenProperties& remote);
    void prepareCalculations();
    void applyWindowProperties();
    void followFrame();
    void didFinishResizing();

    const std::shared_ptr<OLARScreenSharingViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    OLARScreenSharingWindowCalculations m_windowCalculations;
    /// What came before the window was loaded.
    std::optional<OLARRemoteScreenProperties> m_earlyRemoteScreen;
    OLARScreenShareWindow* m_frame = nullptr;
    /// Lies exactly over the hole, unseen. Its number tells the host what to share.
    QPointer<OLWindow> m_childWindow;
};

} // namespace ol
