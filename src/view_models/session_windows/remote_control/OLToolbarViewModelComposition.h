#pragma once

#include "view_models/session_base/OLConnectionInfoViewModel.h"
#include "view_models/session_base/OLCustomQualityViewModel.h"
#include "view_models/session_base/OLSessionCommentViewModel.h"
#include "view_models/session_windows/file_transfer/OLFileTransferStartupViewModel.h"
#include "view_models/session_windows/remote_control/OLDashboardViewModel.h"
#include "view_models/session_windows/remote_control/OLRCInvitationViewModel.h"
#include "view_models/session_windows/remote_control/OLRemoteMonitorViewModel.h"
#include "view_models/session_windows/remote_control/OLRemoteScriptingViewModel.h"
#include "view_models/session_windows/remote_control/OLTaskchainsViewModel.h"
#include "view_models/session_windows/remote_control/ToolbarViewModels.h"

#include <memory>

namespace ol {

/// Everything behind the toolbar, the menus and the touch bar of one remote screen. The host fills it once and
/// replaces nothing afterwards.
struct OLToolbarViewModelComposition {
    // All of these must be there. A host turns a feature off through the flags of its view model.
    std::shared_ptr<OLRemoteInteractionViewModel> remoteInteractionViewModel;
    std::shared_ptr<OLSessionInteractionViewModel> sessionInteractionViewModel;
    std::shared_ptr<OLCommunicationViewModel> communicationViewModel;
    std::shared_ptr<OLLeaveStickyNoteViewModel> leaveStickyNoteViewModel;
    std::shared_ptr<OLToolbarWidgetActivationViewModel> toolbarWidgetActivationViewModel;
    std::shared_ptr<OLQualityViewModel> qualityViewModel;
    std::shared_ptr<OLRemoteMonitorViewModel> remoteMonitorViewModel;
    std::shared_ptr<OLToolbarRemotePrintingViewModel> remotePrintingViewModel;
    std::shared_ptr<OLRemoteUpdateViewModel> remoteUpdateViewModel;
    std::shared_ptr<OLToolbarSessionRecordingViewModel> sessionRecordingViewModel;
    std::shared_ptr<OLWinUIControlEventsViewModel> winUIControlEventsViewModel;
    std::shared_ptr<OLTaskchainsViewModel> taskchainsViewModel;
    std::shared_ptr<OLRemoteScriptingViewModel> remoteScriptingViewModel;

    // These may be left empty.
    OLDashboardViewModelComposition dashboardViewModelComposition;
    OLFileTransferStartupViewModelFactory startupFTFactory;
    OLCustomQualityViewModelFactory customQualityViewModelFactory;
    OLConnectionInfoViewModelFactory connectionInfoViewModelFactory;
    OLSessionCommentViewModelFactory sessionCommentViewModelFactory;
    OLRCInvitationViewModelFactory rcInvitationViewModelFactory;

    // Written by the user interface.
    Observable<QString> title;
    /// False while the dashboard covers the screen.
    Observable<bool> controlsEnabled{true};

    /// Null for a screen without a dashboard.
    OLDashboardViewModel* dashboardViewModel() const { return dashboardViewModelComposition.viewModel.get(); }

    bool isComplete() const
    {
        return remoteInteractionViewModel && sessionInteractionViewModel && communicationViewModel
               && leaveStickyNoteViewModel && toolbarWidgetActivationViewModel && qualityViewModel
               && remoteMonitorViewModel && remotePrintingViewModel && remoteUpdateViewModel
               && sessionRecordingViewModel && winUIControlEventsViewModel && taskchainsViewModel
               && remoteScriptingViewModel;
    }
};

struct OLToolbarViewModelFactory {
    /// May give null, for a screen without a toolbar.
    Callback<std::shared_ptr<OLToolbarViewModelComposition>()> newToolbarViewModelComposition;
};

} // namespace ol
