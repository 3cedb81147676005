/*
 * Bundles the factories for the remote control page: incoming and outgoing connections, recent
 * partners, unattended access and partner properties.
 */
#pragma once

#include "view_models/main_window_pages/remote_control/OLMRURemoteControlViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCIncomingViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCOutgoingViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowUnattendedAccessViewModel.h"
#include "view_models/partner_list/dialogs/OLPLPropertiesViewModel.h"

namespace ol {

struct OLMainWindowRemoteControlViewModelComposition {
    OLMainWindowRCIncomingViewModelFactory rcIncomingViewModelFactory;
    OLMainWindowRCOutgoingViewModelFactory rcOutgoingViewModelFactory;
    // Unlike the other factories here, its callback takes an argument, the name to show for the
    // nearby-devices entry.
    OLMRURemoteControlViewModelFactory mruRemoteControlViewModelFactory;
    OLMainWindowUnattendedAccessViewModelFactory unattendedAccessViewModelFactory;
    OLPLPropertiesViewModelFactory propertiesViewModelFactory;
};

} // namespace ol
