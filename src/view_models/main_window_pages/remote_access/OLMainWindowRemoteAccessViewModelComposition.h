/*
 * Bundles the factories for the remote access page, covering incoming connections, unattended
 * access, outgoing connections and two partner list dialogs.
 */
#pragma once

#include "view_models/main_window_pages/remote_access/OLMainWindowRAOutgoingViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCIncomingViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowUnattendedAccessViewModel.h"
#include "view_models/partner_list/dialogs/OLPLPropertiesViewModel.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"

namespace ol {

struct OLMainWindowRemoteAccessViewModelComposition {
    OLMainWindowRCIncomingViewModelFactory rcIncomingViewModelFactory;
    OLMainWindowUnattendedAccessViewModelFactory unattendedAccessViewModelFactory;
    // Its view models share the base OutgoingConnectionViewModel with those of the remote control
    // page, so a change to that base affects both pages.
    OLMainWindowRAOutgoingViewModelFactory raOutgoingViewModelFactory;
    OLPLSelectViewModelFactory plSelectViewModelFactory;
    OLPLPropertiesViewModelFactory plPropertiesViewModelFactory;
};

} // namespace ol
