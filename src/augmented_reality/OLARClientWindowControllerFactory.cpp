/*
 * Assembles the window controller of an augmented-reality session from one client view model and
 * the view models that its nested factories make. Parts that the window cannot do without are
 * tested in stages, and the first missing one ends the build with null. Parts that stand for
 * optional features are passed on even when null, and the controller copes with their absence. The
 * services given to the constructor are kept and shared with each controller made.
 */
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
    // Every later view model comes from factories held by this object, so it has to be made and
    // tested first.
    const auto client = m_viewModelFactory.newARClientViewModel();
    if (!client)
        return nullptr;

    // A null `ftModuleViewModel` is passed on, not refused: the window still opens, and its
    // send-file command answers with an alert.
    OLARClientWindowController::ViewModels models{.viewModel = client,
                                                  .ftModuleViewModel = std::move(ftModuleViewModel)};
    models.vantorViewModel = client->vantorViewModelFactory.newVantorViewModel();
    models.videoViewModel = client->videoViewModelFactory.newARVideoViewModel();
    models.localVoipViewModel = client->localVoipViewModelFactory.newLocalVoIPViewModel();
    // The toolbar code dereferences both of these without a test, so a controller must not exist
    // without them.
    if (!models.videoViewModel || !models.localVoipViewModel)
        return nullptr;

    models.markingViewModel = client->markingViewModelFactory.newARMarkingViewModel();
    models.titleViewModel = client->titleViewModelFactory.newSessionTitleViewModel();
    if (!models.markingViewModel || !models.titleViewModel)
        return nullptr;

    const auto leaveSessionController = OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(
                                            client->leaveSessionViewModelFactory, m_messageBoxFactory)
                                            ->newLeaveSessionController();
    // Tested before the remaining view models are made, so a failure here skips that work.
    if (!leaveSessionController)
        return nullptr;

    models.markerDataViewModel = client->markerDataViewModelFactory.newARMarkerDataViewModel();
    models.sessionRecordingViewModel = client->sessionRecordingViewModelFactory.newARSessionRecordingViewModel();
    models.textRecognitionViewModel = client->textRecognitionViewModelFactory.newARTextRecognitionViewModel();
    models.screenSharingViewModel = client->screenSharingViewModelFactory.newARScreenSharingViewModel();
    models.cameraControlViewModel = client->cameraControlViewModelFactory.newARCameraControlViewModel();
    models.sessionReportingSaveDialogViewModel =
        client->sessionReportingSaveDialogViewModelFactory.newSessionReportingSaveDialogViewModel();
    models.translationViewModel = client->translationViewModelFactory.newARTranslationViewModel();
    // Recording, text recognition, screen sharing and translation are left out of this test on
    // purpose of their being optional: a null recording view model, for instance, hides the Record
    // command. Whoever makes another of them mandatory must add it here.
    if (!models.markerDataViewModel || !models.cameraControlViewModel || !models.sessionReportingSaveDialogViewModel)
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
