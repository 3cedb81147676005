#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <memory>

namespace ol {

enum class OLRecordingIndicator { None, Recording, Paused };

/// The sign over a remote screen that it is being recorded.
class OLSessionRecordingViewModel {
public:
    virtual ~OLSessionRecordingViewModel() = default;

    Observable<OLRecordingIndicator> indicator;
};

struct OLSessionRecordingViewModelFactory {
    Callback<std::shared_ptr<OLSessionRecordingViewModel>()> newSessionRecordingViewModel;
};

} // namespace ol
