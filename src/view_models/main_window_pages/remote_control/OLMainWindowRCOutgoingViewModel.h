#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"
#include "foundation/Observable.h"

#include <memory>
#include <optional>

namespace ol {

/// Any other value starts nothing.
enum class OLConnectionMode { RemoteControl = 1, FileTransfer = 3 };

/// Where the user asked for a connection.
enum class OLConnectionInitiator { Page = 1, Toolbar = 2 };

/// Gets an error if what was asked for could not be done.
using ErrorCompletion = Callback<void(const std::optional<Error>&)>;

/// What the pages that start connections have in common.
class OutgoingConnectionViewModel {
public:
    virtual ~OutgoingConnectionViewModel() = default;

    virtual void abortOutgoingConnection() = 0;

    Observable<OLConnectionMode> connectionMode{OLConnectionMode::RemoteControl};
    /// True while a connection of either mode is being set up.
    Observable<bool> connectingRemoteControl;
    Observable<bool> remoteControlEnabled{true};
    Observable<bool> fileTransferEnabled{true};
    /// False while no connection can be started.
    Observable<bool> rcOutgoingConnectionControlsEnabled{true};
};

/// Connects to a partner whose identifier the user gives. It arrives as typed, and may be empty.
class OLMainWindowRCOutgoingViewModel : public OutgoingConnectionViewModel {
public:
    virtual void connectRemoteControlWithId(const QString& identifier, ErrorCompletion completionHandler,
                                            OLConnectionInitiator initiator) = 0;
    virtual void connectFileTransferWithId(const QString& identifier, ErrorCompletion completionHandler,
                                           OLConnectionInitiator initiator) = 0;
};

struct OLMainWindowRCOutgoingViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowRCOutgoingViewModel>()> newMainWindowRCOutgoingViewModel;
};

} // namespace ol
