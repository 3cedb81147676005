#include "augmented_reality/OLARClientWindowController.h"

#include "augmented_reality/ARErrors.h"
#include "augmented_reality/OLARClientWindow.h"
#include "augmented_reality/OLARTextRecognitionWindowController.h"
#include "augmented_reality/screen_sharing/OLARScreenSharingWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/touch_bar/OLTouchBar.h"
#include "core_ui/windows/OLWindow.h"
#include "session_base/OLLeaveSessionController.h"
#include "session_windows/file_transfer/OLFileTransferUIController.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {
namespace {

constexpr QSize initialContentSize(960, 540);

std::optional<QString> chooseFolder()
{
    const OpenPanel panel{.title = L10nGlobal::IDS_SESSION_REPORTING_FOLDER_PANEL_TITLE, .choosesFolder = true};
    const QString path = Desktop::current().runOpenPanel(panel).value(0).toLocalFile();
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

} // namespace

OLARClientWindowController::OLARClientWindowController(ViewModels viewModels, Services services)
    : m_viewModels(std::move(viewModels))
    , m_services(std::move(services))
    , m_localVoIPResultHandler(m_services.messageBoxFactory)
{
}

OLARClientWindowController::~OLARClientWindowController() = default;

void OLARClientWindowController::didConstruct()
{
    if (m_viewModels.ftModuleViewModel)
        m_viewModels.ftModuleViewModel->delegate = weakFrom(this);
    if (m_viewModels.sessionRecordingViewModel)
        m_viewModels.sessionRecordingViewModel->delegate = weakFrom(this);
    if (m_viewModels.textRecognitionViewModel)
        m_textRecognitionWindowController =
            make<OLARTextRecognitionWindowController>(m_viewModels.textRecognitionViewModel);
    if (m_viewModels.screenSharingViewModel) {
        m_screenSharingWindowController =
            make<OLARScreenSharingWindowController>(m_viewModels.screenSharingViewModel, m_services.messageBoxFactory);
    }
}

QWidget* OLARClientWindowController::loadWindow()
{
    m_view = std::make_unique<ui::OLARClientWindow>();
    return m_view->root;
}

void OLARClientWindowController::windowDidLoad()
{
    bind(window(), m_viewModels.titleViewModel->title, &OLWindow::setTitle);

    OLClientView* picture = m_view->clientContentView;
    picture->setImageBufferViewModel(m_viewModels.videoViewModel->imageBufferViewModel);
    picture->setMouseDelegate(weakFrom(this));
    picture->setCursor(Qt::CrossCursor);
    bindVisible(m_view->modalMessageView, [this] { return isStreamInBackground(); });
    bindMarkerText();
    bindTranslation();

    window()->setToolbar(makeToolbar());
    setTouchBar(window(), makeTouchBar());
    window()->setContentSize(initialContentSize);
    window()->makeFirstResponder(picture);
}

void OLARClientWindowController::windowDidResize()
{
    m_viewModels.videoViewModel->sendClientWindowResolution(window()->size());
}

bool OLARClientWindowController::windowShouldClose()
{
    return m_services.leaveSessionController->shouldLeaveSession(window());
}

void OLARClientWindowController::close()
{
    // Leaving makes the host close this window, which must not take the question about the report with it.
    if (m_closing == Closing::UnderWay)
        return;

    const auto self = sharedFrom(this);
    runClosingProcedure(isWindowVisible() ? window() : nullptr);
    OLWindowController::close();
}

void OLARClientWindowController::windowWillClose()
{
    runClosingProcedure(nullptr);
}

void OLARClientWindowController::runClosingProcedure(QWidget* sheetParent)
{
    if (m_closing != Closing::NotBegun)
        return;
    m_closing = Closing::UnderWay;

    while (window()->attachedSheet())
        window()->olEndSheetWithReturnCode(DialogResult::Cancel);
    if (m_fileTransferUIController)
        m_fileTransferUIController->closeFileTransfer();
    m_services.leaveSessionController->leaveSession();
    // Once it is released, a start that is answered late cannot bring the frame back.
    if (const auto frame = std::exchange(m_screenSharingWindowController, nullptr); frame && frame->isWindowLoaded())
        frame->close();
    if (m_viewModels.sessionRecordingViewModel) {
        m_viewModels.sessionRecordingViewModel->stopRecording([weakBoxes = std::weak_ptr(m_services.messageBoxFactory)](
                                                                  tl::expected<void, OLARStopRecordingError> result) {
            if (const auto boxes = weakBoxes.lock(); boxes && !result)
                boxes->newMessageBoxWithError(errorFor(result.error()))->showMessageBox();
        });
    }
    askForSessionReportFolder(sheetParent);

    m_closing = Closing::Done;
}

void OLARClientWindowController::askForSessionReportFolder(QWidget* sheetParent)
{
    const auto report = m_viewModels.sessionReportingSaveDialogViewModel;
    if (!report->shouldDialogBeShown()) {
        report->updateSessionReportingSavingPath(std::nullopt);
        return;
    }

    const auto box = m_services.messageBoxFactory->newMessageBoxWithTitle(
        L10nGlobal::IDS_SESSION_REPORTING_SAVING_DIALOG_TITLE,
        L10nGlobal::IDS_SESSION_REPORTING_SAVING_DEFAULT_DIR_PATH(report->sessionReportDefaultSavingDirPath()));
    box->setDefaultButtonTitleType(ButtonTitleType::ChooseFolder);
    box->setAlternateButtonTitleType(ButtonTitleType::Cancel);

    box->setDefaultButtonCallback([report] { report->updateSessionReportingSavingPath(chooseFolder()); });
    box->setAlternateButtonCallback([report] { report->updateSessionReportingSavingPath(std::nullopt); });
    if (sheetParent)
        box->showMessageBoxModalAsSheet(sheetParent);
    else
        box->showMessageBox();
}

} // namespace ol
