#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <memory>

namespace ol {

enum class OLMicrophoneState { Unavailable = -1, Off = 0, On = 1 };

enum class OLLocalVoipResult { Success, NoMicrophone, PermissionDenied, MutedByPartner, Failed };

/// This computer's microphone in a session.
class OLLocalVoIPViewModel {
public:
    virtual ~OLLocalVoIPViewModel() = default;

    virtual void toggleMicrophone(Callback<void(OLLocalVoipResult)> completionHandler) = 0;

    Observable<OLMicrophoneState> microphoneState;
};

struct OLLocalVoIPViewModelFactory {
    Callback<std::shared_ptr<OLLocalVoIPViewModel>()> newLocalVoIPViewModel;
};

} // namespace ol
