#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QSizeF>
#include <QString>

#include <tl/expected.hpp>

#include <memory>

/// \file
/// What only some augmented-reality sessions offer. Without its view model, a feature's controls are left out.

namespace ol {

template <typename Failure>
using OLARCompletion = Callback<void(tl::expected<void, Failure>)>;

enum class OLARRecordingState { Idle = 0, Requested = 1, Recording = 2 };
enum class OLARStartRecordingError { Failed = 0, AccessDenied = 1, NotSupported = 2, MoreThanOneSession = 3 };
enum class OLARStopRecordingError { Failed = 0 };
enum class OLARRecordingError { NoDiskSpace = 0, MoreThanOneSession = 1 };

class OLARSessionRecordingDelegate {
public:
    virtual ~OLARSessionRecordingDelegate() = default;

    /// A running recording has failed.
    virtual void handleRecordingError(OLARRecordingError error) = 0;
};

class OLARSessionRecordingViewModel {
public:
    virtual ~OLARSessionRecordingViewModel() = default;

    virtual void startRecording(OLARCompletion<OLARStartRecordingError> completionHandler) = 0;
    /// Also comes when the window closes, whether or not anything is being recorded.
    virtual void stopRecording(OLARCompletion<OLARStopRecordingError> completionHandler) = 0;

    std::weak_ptr<OLARSessionRecordingDelegate> delegate;
    Observable<OLARRecordingState> recordingState;
    Observable<bool> recordingButtonEnabled{true};
};

struct OLARSessionRecordingViewModelFactory {
    Callback<std::shared_ptr<OLARSessionRecordingViewModel>()> newARSessionRecordingViewModel;
};

enum class OLARScreenSharingState { Sharing = 0, NotSharing = 1 };
enum class OLARScreenSharingError { NotSupported = 0, MoreThanOneSession = 1 };

struct OLARRemoteScreenProperties {
    /// In the device's pixels.
    QSizeF size;
    /// How many of them make 100 points.
    int scalePercent = 100;
};

/// Shows a region of the expert's screen on the customer's device.
class OLARScreenSharingViewModel {
public:
    virtual ~OLARScreenSharingViewModel() = default;

    /// The region is the geometry of the window with that number, wherever the user takes it. The window itself is
    /// empty: share what lies under it.
    virtual void startScreenSharing(int windowId, OLARCompletion<OLARScreenSharingError> completionHandler) = 0;
    virtual void stopScreenSharing(OLARCompletion<OLARScreenSharingError> completionHandler) = 0;
    virtual void windowDidFinishResizingToMaxSize() = 0;

    Observable<OLARScreenSharingState> screenSharingState{OLARScreenSharingState::NotSharing};
    Observable<OLARRemoteScreenProperties> remoteScreenProperties;
};

struct OLARScreenSharingViewModelFactory {
    Callback<std::shared_ptr<OLARScreenSharingViewModel>()> newARScreenSharingViewModel;
};

enum class OLARTranslationState { Idle = 0, Recording = 1, Recorded = 2, Translating = 3, Sent = 4 };
enum class OLARTranslationError { MissingPermission = 0, Unknown = 1 };

/// Records a spoken sentence, translates it and sends it to the customer.
class OLARTranslationViewModel {
public:
    virtual ~OLARTranslationViewModel() = default;

    /// Starts to record, or cancels what is under way.
    virtual void toggleTranslation(OLARCompletion<OLARTranslationError> completionHandler) = 0;
    virtual void send() = 0;

    Observable<OLARTranslationState> translationState;
    Observable<double> recordedSeconds;
};

struct OLARTranslationViewModelFactory {
    Callback<std::shared_ptr<OLARTranslationViewModel>()> newARTranslationViewModel;
};

/// Text that the customer's device has read from its picture.
class OLARTextRecognitionViewModel {
public:
    virtual ~OLARTextRecognitionViewModel() = default;

    Observable<QString> recognizedText;
    /// The user's close requests true.
    Observable<bool> windowHidden{true};
};

struct OLARTextRecognitionViewModelFactory {
    Callback<std::shared_ptr<OLARTextRecognitionViewModel>()> newARTextRecognitionViewModel;
};

} // namespace ol
