#pragma once

#include "view_models/ui_base/OLAutoUpdateSettingsAdapter.h"

namespace ol::sample {

/// Keeps what was applied for as long as it lives.
class SampleAutoUpdateSettingsAdapter : public OLAutoUpdateSettingsAdapter {
public:
    SampleAutoUpdateSettingsAdapter();

    void applyWithViewModel(OLPreferencesAutoUpdateViewModel& viewModel) override;
};

} // namespace ol::sample
