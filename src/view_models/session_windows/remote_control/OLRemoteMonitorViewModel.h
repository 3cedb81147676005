#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/session_windows/remote_control/CommandCompletion.h"

#include <QList>
#include <QSizeF>
#include <QString>

namespace ol {

struct OLScreenResolution {
    QSizeF resolution;
    quint32 identifier = 0;
};

/// The remote computer's monitors, numbered from 0.
class OLRemoteMonitorViewModel {
public:
    static constexpr int AllMonitors = -1;

    virtual ~OLRemoteMonitorViewModel() = default;

    virtual QString nameForMonitorWithIndex(int index) const = 0;
    /// Takes `AllMonitors` too.
    virtual void selectMonitorWithNumber(int number) = 0;
    virtual void changeToScreenResolutionWithIdentifier(quint32 identifier, CommandCompletion completion) = 0;
    virtual void toggleSingleWindow() = 0;
    virtual void sendRefresh() = 0;

    Observable<int> numberOfMonitors;
    Observable<int> selectedMonitor;
    Observable<bool> selectMonitorEnabled;
    Observable<QList<OLScreenResolution>> screenResolutions;
    Observable<QSizeF> remoteOriginalResolution;
    Observable<bool> singleWindowEnabled;
    Observable<bool> singleWindowSelected;

    /// Set by the user interface, for the host to have the user told that there are several monitors. Only the first
    /// call for a screen is answered, with whether the user wants to hear of it no more.
    Callback<void(Callback<void(bool dontShowAgain)> completion)> promptMultipleMonitorsBlockCallback;
};

} // namespace ol
