#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"
#include "foundation/Observable.h"
#include "view_models/session_base/OLImageBufferViewModel.h"
#include "view_models/session_base/OLUISessionState.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ol {

/// The host's end of one session's widget panel.
class OLWidgetPanelViewModel {
public:
    virtual ~OLWidgetPanelViewModel() = default;

    /// Set by the panel: shows it, with that widget open.
    Callback<void(const OLWidgetIdentifier&)> activateWidgetCallback;
};

struct OLWidgetPanelViewModelFactory {
    Callback<std::shared_ptr<OLWidgetPanelViewModel>()> newWidgetPanelViewModel;
};

enum class OLSessionParticipantRole {
    Connected,
    ControlsThisComputer,
    WatchesThisComputer,
    TransfersFiles,
    SharesScreen
};

struct OLSessionParticipant {
    QString name;
    OLSessionParticipantRole role = OLSessionParticipantRole::Connected;
    quint64 accountId = 0;
    std::optional<QString> pictureURL;
};

/// The partners of one session. A panel that several sessions share lists those of each.
class OLSessionListViewModel {
public:
    virtual ~OLSessionListViewModel() = default;

    Observable<QList<OLSessionParticipant>> participants;
};

/// Makes the view models of a session's widgets.
struct OLWidgetAbstractViewModelFactory {
    Callback<std::shared_ptr<OLSessionListViewModel>()> newSessionListViewModel;
};

/// This computer's camera in a session.
class OLLocalCameraViewModel {
public:
    virtual ~OLLocalCameraViewModel() = default;

    virtual void toggleCamera(Callback<void(const Result<>&)> completionHandler) = 0;

    Observable<bool> isCameraOn;
    /// What the partner sees. Set by the host, and never replaced.
    std::shared_ptr<OLImageBufferViewModel> imageBufferViewModel;
};

/// Without a view model the panel has no video widget.
struct OLLocalCameraViewModelFactory {
    Callback<std::shared_ptr<OLLocalCameraViewModel>()> newLocalCameraViewModel;
};

} // namespace ol
