#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <memory>

namespace ol {

enum class OLColorDepth { Grayscale, Low, High, Full };

/// The user's own picture settings while they are being edited.
class OLCustomQualityViewModel {
public:
    virtual ~OLCustomQualityViewModel() = default;

    /// The edits take effect only now.
    virtual void applyCustomQuality() = 0;

    Observable<OLColorDepth> colorDepth{OLColorDepth::Full};
    /// From 0, the fastest, to 100, the sharpest.
    Observable<int> quality{80};
    Observable<bool> fastVideoStreaming;
    Observable<bool> hidesAnimations;
};

struct OLCustomQualityViewModelFactory {
    Callback<std::shared_ptr<OLCustomQualityViewModel>()> newCustomQualityViewModel;
};

} // namespace ol
