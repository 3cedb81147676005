#pragma once

#include "foundation/Object.h"
#include "view_models/main_window_pages/status/OLMainWindowStatusViewModel.h"

namespace ol::sample {

enum class Connectivity { Offline, Connecting, Online };

/// Puts `connectivity` into words, and into a colour of the present theme.
class SampleStatusViewModel : public Object, public OLMainWindowStatusViewModel {
public:
    static OLMainWindowStatusViewModelFactory factory();

    Observable<Connectivity> connectivity{Connectivity::Online};
    /// True in a customised window, which is light whatever the theme.
    Observable<bool> standsOnLightGround;

private:
    void didConstruct() override;
};

} // namespace ol::sample
