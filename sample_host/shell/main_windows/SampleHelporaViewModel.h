/*
 * Declares a Helpora view model that can be made without arguments, in which case it gets settings
 * of its own and counts as online.
 */
#pragma once

#include "sample_host/main_window_pages/status/SampleStatusViewModel.h"
#include "sample_host/ui_base/preferences/SampleSettings.h"
#include "view_models/shell/main_windows/OLMainWindowHOViewModel.h"

namespace ol::sample {

class SampleHelporaViewModel : public OLMainWindowHOViewModel {
public:
    explicit SampleHelporaViewModel(std::shared_ptr<const SampleSettings> settings = std::make_shared<SampleSettings>(),
                                    Connectivity connectivity = Connectivity::Online);

    void terminateApp() override;
};

} // namespace ol::sample
