#pragma once

#include "foundation/Object.h"
#include "sample_host/ui_base/preferences/SampleSettings.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCIncomingViewModel.h"

namespace ol::sample {

/// Share one among the pages and windows of an edition, so that all show the same password.
class SampleRCIncomingViewModel : public Object, public OLMainWindowRCIncomingViewModel {
public:
    explicit SampleRCIncomingViewModel(
        std::shared_ptr<const SampleSettings> settings = std::make_shared<SampleSettings>());

    void createNewRandomPassword() override;

private:
    const std::shared_ptr<const SampleSettings> m_settings;
};

} // namespace ol::sample
