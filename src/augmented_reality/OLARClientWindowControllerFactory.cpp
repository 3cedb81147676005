#include "augmented_reality/OLARClientWindowControllerFactory.h"

#include "augmented_reality/OLARClientWindowController.h"
#include "session_base/OLLeaveSessionController.h"

namespace ol {

OLARClientWindowControllerFactoryImpl::OLARClientWindowControllerFactoryImpl(
    OLARClientViewModelFactory viewModelFactory, OLSessionCommentViewModelFactory sessionCommentViewModelFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_sessionCommentViewModelFactory(std::move(sessionCommentViewModelFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_preferencesMediator(std::move(preferencesMediator))
{
}

std::shared_ptr<OLWindowController>
OLARClientWindowControllerFactoryImpl::newARClientWindowControllerWithFtModuleViewModel(
    std::shared_ptr<OLRSFiletransferModuleViewModel> ftModuleViewModel)
{
    const auto client = m_viewModelFactory.newARClientViewModel();
    if (!client)
        return nullptr;

    OLARClientWindowController::ViewModels models{.client = client, .ftModule = std::move(ftModuleViewModel)};
    models.vantor = client->vantorViewModelFactory.newVantorViewModel();
    models.video = client->videoViewModelFactory.newARVideoViewModel();
    models.localVoip = client->localVoipViewModelFactory.newLocalVoIPViewModel();
    if (!models.video || !models.localVoip)
        return nullptr;

    models.marking = client->markingViewModelFactory.newARMarkingViewModel();
    models.title = client->titleViewModelFactory.newSessionTitleViewModel();
    if (!models.marking || !models.title)
        return nullptr;

    const auto leaveSessionController = OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(
                                            client->leaveSessionViewModelFactory, m_messageBoxFactory)
                                            ->newLeaveSessionController();
    if (!leaveSessionController)
        return nullptr;

    models.markerData = client->markerDataViewModelFactory.newARMarkerDataViewModel();
    models.sessionRecording = client->sessionRecordingViewModelFactory.newARSessionRecordingViewModel();
    models.textRecognition = client->textRecognitionViewModelFactory.newARTextRecognitionViewModel();
    models.screenSharing = client->screenSharingViewModelFactory.newARScreenSharingViewModel();
    models.cameraControl = client->cameraControlViewModelFactory.newARCameraControlViewModel();
    models.sessionReportingSaveDialog =
        client->sessionReportingSaveDialogViewModelFactory.newSessionReportingSaveDialogViewModel();
    models.translation = client->translationViewModelFactory.newARTranslationViewModel();
    if (!models.markerData || !models.cameraControl || !models.sessionReportingSaveDialog)
        return nullptr;

    return make<OLARClientWindowController>(std::move(models),
                                            OLARClientWindowController::Services{
                                                .leaveSessionController = leaveSessionController,
                                                .sessionCommentViewModelFactory = m_sessionCommentViewModelFactory,
                                                .messageBoxFactory = m_messageBoxFactory,
                                                .accountPictureLoaderFactory = m_accountPictureLoaderFactory,
                                                .preferencesMediator = m_preferencesMediator,
                                            });
}

} // namespace ol
