#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "session_base/handlers/OLLocalVoipResultHandler.h"
#include "session_base/screen/OLClientView.h"
#include "view_models/augmented_reality/OLARClientViewModel.h"
#include "view_models/session_base/OLSessionCommentViewModel.h"
#include "view_models/session_windows/remote_support/OLRSFiletransferModuleViewModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLARScreenSharingWindowController;
class OLARTextRecognitionWindowController;
class OLFileTransferUIController;
class OLLeaveSessionController;
class OLMessageBoxFactory;
class OLPopover;
class OLPreferencesMediator;
class OLToolbar;
struct OLTouchBar;
struct ToolbarSender;

namespace ui {
struct OLARClientWindow;
}

/// The expert's window: the customer's camera, the markers on it, and the commands of the session.
/// Get one from `OLARClientWindowControllerFactory`.
class OLARClientWindowController : public OLWindowController,
                                   public OLClientViewMouseDelegate,
                                   public OLRSFiletransferModuleDelegate,
                                   public OLARSessionRecordingDelegate {
public:
    struct ViewModels {
        std::shared_ptr<OLARClientViewModel> viewModel;
        std::shared_ptr<OLARVideoViewModel> videoViewModel;
        std::shared_ptr<OLLocalVoIPViewModel> localVoipViewModel;
        std::shared_ptr<OLARMarkingViewModel> markingViewModel;
        std::shared_ptr<OLSessionTitleViewModel> titleViewModel;
        std::shared_ptr<OLARMarkerDataViewModel> markerDataViewModel;
        std::shared_ptr<OLARCameraControlViewModel> cameraControlViewModel;
        std::shared_ptr<OLSessionReportingSaveDialogViewModel> sessionReportingSaveDialogViewModel;

        // These may be null.
        std::shared_ptr<OLVantorViewModel> vantorViewModel;
        std::shared_ptr<OLRSFiletransferModuleViewModel> ftModuleViewModel;
        std::shared_ptr<OLARSessionRecordingViewModel> sessionRecordingViewModel;
        std::shared_ptr<OLARTextRecognitionViewModel> textRecognitionViewModel;
        std::shared_ptr<OLARScreenSharingViewModel> screenSharingViewModel;
        std::shared_ptr<OLARTranslationViewModel> translationViewModel;
    };

    struct Services {
        std::shared_ptr<OLLeaveSessionController> leaveSessionController;
        OLSessionCommentViewModelFactory sessionCommentViewModelFactory;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
        std::shared_ptr<OLPreferencesMediator> preferencesMediator;
    };

    OLARClientWindowController(ViewModels viewModels, Services services);
    ~OLARClientWindowController() override;

    /// Leaves the session. A window on screen stays, and the call blocks, while it asks where the report should go.
    void close() override;

    void displayError(const Error& error) override;
    void showFileTransferWindow() override;
    void handleRecordingError(OLARRecordingError error) override;

    void processMouseDown(const QMouseEvent& event, OLClientView& view) override;
    void processMouseDragged(const QMouseEvent& event, OLClientView& view) override;
    void processMouseUp(const QMouseEvent& event, OLClientView& view) override;

protected:
    void didConstruct() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    bool windowShouldClose() override;
    void closeForUser() override { close(); }
    void windowWillClose() override;
    void windowDidResize() override;

private:
    enum class Closing { NotBegun, UnderWay, Done };
    enum class Gesture { None, Pressed, FreeHandDrawing };
    struct Command;

    // The end of the session
    /// Without a `sheetParent`, its question stands on its own and does not block.
    void runClosingProcedure(QWidget* sheetParent);
    void askForSessionReportFolder(QWidget* sheetParent);

    // Markers
    void bindMarkerText();
    void markerTextDidChange();
    void sendMarkerText();
    void removeLastMarker();
    void removeAllMarkers();

    // Translation
    void bindTranslation();
    void updateTranslationOverlays(OLARTranslationState state, bool animated);
    void toggleTranslation();

    // Toolbar and touch bar
    std::vector<Command> commands();
    OLToolbar* makeToolbar();
    OLTouchBar makeTouchBar();
    bool isStreamInBackground() const;
    bool isSharingScreen() const;
    bool isRecording() const;

    // Commands
    void openVoIPPreferences();
    void toggleMicrophone();
    void takeScreenShot();
    void toggleRecording();
    void toggleScreenShare();
    void sendFileAction();
    void showSessionComment(const ToolbarSender& sender);
    void showError(const Error& error);

    const ViewModels m_viewModels;
    const Services m_services;
    OLLocalVoipResultHandler m_localVoIPResultHandler;
    std::unique_ptr<ui::OLARClientWindow> m_view;

    std::shared_ptr<OLFileTransferUIController> m_fileTransferUIController;
    std::shared_ptr<OLARTextRecognitionWindowController> m_textRecognitionWindowController;
    std::shared_ptr<OLARScreenSharingWindowController> m_screenSharingWindowController;
    std::shared_ptr<OLPopover> m_sessionCommentPopover;

    Gesture m_gesture = Gesture::None;
    std::optional<QPointF> m_lastObservedNormalizedPointInView;
    Closing m_closing = Closing::NotBegun;
};

} // namespace ol
