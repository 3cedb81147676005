#pragma once

#include "foundation/Observable.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"

namespace ol::sample {

/// What a real host would store between runs.
struct SampleSettings {
    Observable<int> randomPasswordLength{8};
    /// Rows of the preferences that need the host's own data. Each takes the place of the common row of its title.
    std::vector<PreferencesButton> hostButtons;
};

} // namespace ol::sample
