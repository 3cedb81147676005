/*
 * Builds a Helpora view model that needs no host, with the connectivity fixed by the caller. The
 * constructor makes its parts and then blanks what a computer without a connection would not have.
 */
#include "sample_host/shell/main_windows/SampleHelporaViewModel.h"

#include "core_ui/windows/Application.h"
#include "sample_host/main_window_pages/remote_control/SampleRCIncomingViewModel.h"

namespace ol::sample {

SampleHelporaViewModel::SampleHelporaViewModel(std::shared_ptr<const SampleSettings> settings,
                                               Connectivity connectivity)
{
    const auto status = make<SampleStatusViewModel>();
    status->connectivity.set(connectivity);
    statusViewModel = status;
    visibilityViewModel = make<OLMainWindowVisibilityViewModel>();
    customizationProperties = make<OLHelporaCustomizationProperties>();

    rcViewModel = make<SampleRCIncomingViewModel>(std::move(settings));
    // Covers `Connecting` as well as `Offline`. The comparison happens once, so a later change of
    // the status does not bring the ID and the password back through this code.
    if (connectivity != Connectivity::Online) {
        rcViewModel->orvalinkId.set({});
        rcViewModel->orvalinkPassword.set({});
        rcViewModel->rcIncomingConnectionControlsEnabled.set(false);
    }
}

void SampleHelporaViewModel::terminateApp()
{
    Application::terminate();
}

} // namespace ol::sample
