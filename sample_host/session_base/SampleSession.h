#pragma once

#include "sample_host/session_base/SampleRemoteDesktop.h"
#include "session_base/screen/OLClientViewController.h"
#include "session_base/widget_panel/OLWidgetPanel.h"
#include "view_models/session_base/OLConnectionInfoViewModel.h"
#include "view_models/session_base/OLLeaveSessionViewModel.h"
#include "view_models/session_base/OLLocalVoIPViewModel.h"
#include "view_models/session_base/OLRemoteScreenSessionMessageViewModel.h"
#include "view_models/session_base/OLSessionCommentViewModel.h"
#include "view_models/session_base/OLSessionConnectorViewModels.h"

#include <memory>

namespace ol::sample {

/// The host's side of one connection, as far as all kinds of session are alike. Create it with `make()`.
class SampleSession : public Object {
public:
    struct CustomQuality {
        OLColorDepth colorDepth = OLColorDepth::Full;
        int quality = 80;
        bool fastVideoStreaming = false;
        bool hidesAnimations = false;
    };

    explicit SampleSession(QString name = u"Workstation 2"_s,
                           OLSessionParticipantRole role = OLSessionParticipantRole::SharesScreen);

    /// Made on first use.
    const std::shared_ptr<SampleRemoteDesktop>& desktop();

    OLSessionTitleViewModelFactory titleViewModelFactory();
    OLSessionRecordingViewModelFactory sessionRecordingViewModelFactory();
    OLRemoteScreenSessionMessageViewModelFactory sessionMessageViewModelFactory();
    OLLeaveSessionViewModelFactory leaveSessionViewModelFactory();
    OLLocalVoIPViewModelFactory localVoipViewModelFactory();
    /// What is applied shows on the desktop.
    OLCustomQualityViewModelFactory customQualityViewModelFactory();
    OLConnectionInfoViewModelFactory connectionInfoViewModelFactory();
    OLSessionCommentViewModelFactory sessionCommentViewModelFactory();

    OLWidgetPanelViewModelFactory widgetPanelViewModelFactory();
    OLWidgetAbstractViewModelFactory widgetAbstractViewModelFactory();
    OLLocalCameraViewModelFactory localCameraViewModelFactory();

    OLSessionRecordingConnectorViewModelFactory sessionRecordingConnectorViewModelFactory();
    OLConfirmRecordingConnectorViewModelFactory confirmRecordingConnectorViewModelFactory();
    OLControlRemoteOLConnectorViewModelFactory controlRemoteOLConnectorViewModelFactory();
    OLReceivedMessageBoxConnectorViewModelFactory receivedMessageBoxConnectorViewModelFactory();
    static OLClipboardConnectorViewModelFactory clipboardConnectorViewModelFactory();
    static OLMarkerManagerViewModelFactory markerManagerViewModelFactory();
    static OLServerRecordingConnectorViewModelFactory serverRecordingConnectorViewModelFactory();

    /// The view models of a plain remote screen.
    OLClientViewController::Dependencies clientViewDependencies();

    const QString partnerName;
    const OLSessionParticipantRole partnerRole;

    /// Runs on a later turn, once, after the session has been left: the place to tear its user interface down.
    Callback<void()> didLeave;
    Observable<bool> hasLeft;
    Observable<bool> asksBeforeLeaving{true};
    /// As last saved.
    Observable<QString> comment;
    /// As last applied.
    CustomQuality customQuality;

    // There is one of each for the session. Reach the user interface through their callbacks and delegates.
    const std::shared_ptr<OLSessionRecordingViewModel> recording = std::make_shared<OLSessionRecordingViewModel>();
    const std::shared_ptr<OLRemoteScreenSessionMessageViewModel> messages =
        std::make_shared<OLRemoteScreenSessionMessageViewModel>();
    const std::shared_ptr<OLWidgetPanelViewModel> panel = std::make_shared<OLWidgetPanelViewModel>();
    const std::shared_ptr<OLSessionListViewModel> sessionList = std::make_shared<OLSessionListViewModel>();
    const std::shared_ptr<OLSessionRecordingConnectorViewModel> recordingConnector =
        std::make_shared<OLSessionRecordingConnectorViewModel>();
    const std::shared_ptr<OLConfirmRecordingConnectorViewModel> confirmRecordingConnector =
        std::make_shared<OLConfirmRecordingConnectorViewModel>();
    const std::shared_ptr<OLControlRemoteOLConnectorViewModel> controlRemoteConnector =
        std::make_shared<OLControlRemoteOLConnectorViewModel>();
    const std::shared_ptr<OLReceivedMessageBoxConnectorViewModel> receivedMessageConnector =
        std::make_shared<OLReceivedMessageBoxConnectorViewModel>();

private:
    std::shared_ptr<SampleRemoteDesktop> m_desktop;
};

} // namespace ol::sample
