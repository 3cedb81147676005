#pragma once

#include "view_models/augmented_reality/CameraViewModels.h"
#include "view_models/augmented_reality/FeatureViewModels.h"
#include "view_models/session_base/OLLeaveSessionViewModel.h"
#include "view_models/session_base/OLLocalVoIPViewModel.h"
#include "view_models/session_base/OLSessionTitleViewModel.h"

#include <optional>

namespace ol {

/// Whatever the host wants to live as long as the window. The window only holds it.
class OLVantorViewModel {
public:
    virtual ~OLVantorViewModel() = default;
};

struct OLVantorViewModelFactory {
    Callback<std::shared_ptr<OLVantorViewModel>()> newVantorViewModel;
};

/// Where the report on a session goes once it has ended.
class OLSessionReportingSaveDialogViewModel {
public:
    virtual ~OLSessionReportingSaveDialogViewModel() = default;

    /// None: the user has chosen no folder.
    virtual void updateSessionReportingSavingPath(const std::optional<QString>& path) = 0;

    Observable<bool> shouldDialogBeShown;
    Observable<QString> sessionReportDefaultSavingDirPath;
};

struct OLSessionReportingSaveDialogViewModelFactory {
    Callback<std::shared_ptr<OLSessionReportingSaveDialogViewModel>()> newSessionReportingSaveDialogViewModel;
};

/// The expert's side of an augmented-reality session.
class OLARClientViewModel {
public:
    virtual ~OLARClientViewModel() = default;

    /// Gives the identifier that comes back with the result.
    virtual QString notifyTakeScreenshotPressed() = 0;
    /// The path is empty if the user has cancelled. Nothing comes if the file could not be written.
    virtual void notifyScreenshotSaved(const QString& identifier, const QString& filePath) = 0;

    // There is no window unless each of these gives a view model.
    OLARVideoViewModelFactory videoViewModelFactory;
    OLLocalVoIPViewModelFactory localVoipViewModelFactory;
    OLARMarkingViewModelFactory markingViewModelFactory;
    OLSessionTitleViewModelFactory titleViewModelFactory;
    OLLeaveSessionViewModelFactory leaveSessionViewModelFactory;
    OLARMarkerDataViewModelFactory markerDataViewModelFactory;
    OLARCameraControlViewModelFactory cameraControlViewModelFactory;
    OLSessionReportingSaveDialogViewModelFactory sessionReportingSaveDialogViewModelFactory;

    // These may be empty.
    OLVantorViewModelFactory vantorViewModelFactory;
    OLARSessionRecordingViewModelFactory sessionRecordingViewModelFactory;
    OLARTextRecognitionViewModelFactory textRecognitionViewModelFactory;
    OLARScreenSharingViewModelFactory screenSharingViewModelFactory;
    OLARTranslationViewModelFactory translationViewModelFactory;
};

struct OLARClientViewModelFactory {
    Callback<std::shared_ptr<OLARClientViewModel>()> newARClientViewModel;
};

} // namespace ol
