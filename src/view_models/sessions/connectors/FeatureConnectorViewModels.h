#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

/// Sends or receives files without a window.
class OLSendFileConnectorViewModel {
public:
    virtual ~OLSendFileConnectorViewModel() = default;
};

struct OLSendFileConnectorViewModelFactory {
    Callback<std::shared_ptr<OLSendFileConnectorViewModel>()> newSendFileConnectorViewModel;
};

/// Restarts the partner's computer.
class OLRemoteRebootClientConnectorViewModel {
public:
    virtual ~OLRemoteRebootClientConnectorViewModel() = default;
};

struct OLRemoteRebootClientConnectorViewModelFactory {
    Callback<std::shared_ptr<OLRemoteRebootClientConnectorViewModel>()> newRemoteRebootClientConnectorViewModel;
};

/// Serves this computer's files to a partner.
class OLFileTransferServerConnectorViewModel {
public:
    virtual ~OLFileTransferServerConnectorViewModel() = default;
};

struct OLFileTransferServerConnectorViewModelFactory {
    Callback<std::shared_ptr<OLFileTransferServerConnectorViewModel>()> newFileTransferServerConnectorViewModel;
};

/// Lets a partner update this application.
class OLRemoteUpdateServerConnectorViewModel {
public:
    virtual ~OLRemoteUpdateServerConnectorViewModel() = default;
};

struct OLRemoteUpdateServerConnectorViewModelFactory {
    Callback<std::shared_ptr<OLRemoteUpdateServerConnectorViewModel>()> newRemoteUpdateConnectorViewModel;
};

class OLRemoteActionsConnectorDelegate {
public:
    virtual ~OLRemoteActionsConnectorDelegate() = default;

    virtual void openGeneralPreferences() = 0;
    virtual void openSecurityPreferences() = 0;
};

/// Carries out what a partner asks of this application.
class OLRemoteActionsConnectorViewModel {
public:
    virtual ~OLRemoteActionsConnectorViewModel() = default;

    std::weak_ptr<OLRemoteActionsConnectorDelegate> delegate;
};

struct OLRemoteActionsConnectorViewModelFactory {
    Callback<std::shared_ptr<OLRemoteActionsConnectorViewModel>()> newRemoteActionsConnectorViewModel;
};

enum class OLRemoteActionErrorType {
    Unknown = 0,
    Failed = 1,
    NotSupported = 2,
    RemoteAccessDenied = 3,
    Timeout = 4,
    EmptyPasswordOnSwitchUser = 5,
    RunningInRemoteSession = 6,
};

class OLTaskchainsClientConnectorDelegate {
public:
    virtual ~OLTaskchainsClientConnectorDelegate() = default;

    virtual void showErrorMessageWithErrorType(OLRemoteActionErrorType errorType) = 0;
};

/// Runs the stored sequences that open a tool on the partner's computer.
class OLTaskchainsClientConnectorViewModel {
public:
    virtual ~OLTaskchainsClientConnectorViewModel() = default;

    std::weak_ptr<OLTaskchainsClientConnectorDelegate> delegate;
};

struct OLTaskchainsClientConnectorViewModelFactory {
    Callback<std::shared_ptr<OLTaskchainsClientConnectorViewModel>()> newTaskchainsClientConnectorViewModel;
};

} // namespace ol
