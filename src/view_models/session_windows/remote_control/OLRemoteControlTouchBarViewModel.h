#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

/// Which buttons of the session's touch bar can be pressed. Each answer can be observed.
class OLRemoteControlTouchBarVisibility {
public:
    virtual ~OLRemoteControlTouchBarVisibility() = default;

    virtual bool closeEnabled() const = 0;
    virtual bool lockEnabled() const = 0;
    virtual bool dashboardEnabled() const = 0;
    virtual bool fileTransferEnabled() const = 0;
    virtual bool ctrlAltDelEnabled() const = 0;
    virtual bool chatEnabled() const = 0;
    virtual bool switchMonitorEnabled() const = 0;
    virtual bool dashboardToggled() const = 0;
};

enum class OLRemoteControlTouchBarAction {
    Close = 1,
    Lock = 2,
    Dashboard = 3,
    FileTransfer = 4,
    CtrlAltDel = 5,
    Chat = 6,
    SwitchMonitor = 7,
};

class OLRemoteControlTouchBarViewModel {
public:
    explicit OLRemoteControlTouchBarViewModel(std::shared_ptr<OLRemoteControlTouchBarVisibility> visibility)
        : visibility(std::move(visibility))
    {
    }
    virtual ~OLRemoteControlTouchBarViewModel() = default;

    /// Hears of a button that has been used.
    virtual void trackTouchBarAction(OLRemoteControlTouchBarAction action) = 0;

    const std::shared_ptr<OLRemoteControlTouchBarVisibility> visibility;
};

/// May be left empty by a host that does not care to hear of the touch bar.
struct OLRemoteControlTouchBarViewModelFactory {
    Callback<std::shared_ptr<OLRemoteControlTouchBarViewModel>(std::shared_ptr<OLRemoteControlTouchBarVisibility>)>
        newRemoteControlTouchBarViewModelWithVisibility;
};

} // namespace ol
