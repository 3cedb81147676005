#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Object.h"
#include "view_models/dialogs/auto_update/OLAutoUpdateStatusViewModel.h"
#include "view_models/ui_base/OLAutoUpdateSettingsAdapter.h"

#include <memory>

namespace ol::sample {

/// An updater that has found a version, and installs it when its idle time has passed. It follows the stored settings.
class SampleAutoUpdateStatusViewModel : public Object, public OLAutoUpdateStatusViewModel {
public:
    explicit SampleAutoUpdateStatusViewModel(std::shared_ptr<OLAutoUpdateSettingsAdapter> settings);

private:
    void didConstruct() override;
    void follow(const OLAutoUpdateConfigModel& config);
    void countDown();

    const std::shared_ptr<OLAutoUpdateSettingsAdapter> m_settings;
    Timer m_timer;
};

} // namespace ol::sample
