#pragma once

#include "foundation/Observable.h"

namespace ol::sample {

/// What a real host would store between runs.
struct SampleSettings {
    Observable<int> randomPasswordLength{8};
};

} // namespace ol::sample
