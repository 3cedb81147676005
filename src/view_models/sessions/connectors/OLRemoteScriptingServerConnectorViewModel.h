#pragma once

#include "foundation/Callback.h"

#include <QString>

#include <memory>

namespace ol {

enum class OLRemoteScriptingDownloadStatus { Downloading = 0, Finished = 1, Failed = 2 };

class OLRemoteScriptingServerConnectorDelegate {
public:
    virtual ~OLRemoteScriptingServerConnectorDelegate() = default;

    /// Reports with the same `operationIdentifier` replace one another.
    virtual void showDownloadStatusNotificationWithStatus(OLRemoteScriptingDownloadStatus status,
                                                          const QString& operationIdentifier) = 0;
    virtual void showStartExecutionNotificationWithScript(const QString& script,
                                                          const QString& operationIdentifier) = 0;
    virtual void showFinishExecutionNotificationWithScript(const QString& script) = 0;
    virtual void showFinishExecutionNotificationWithScript(const QString& script, qint64 resultCode) = 0;
    virtual void showExecutionFailedNotificationWithScript(const QString& script) = 0;
    virtual void showUnknownExtensionErrorWithFileExtension(const QString& fileExtension) = 0;
};

/// Runs the scripts that a partner sends to this computer.
class OLRemoteScriptingServerConnectorViewModel {
public:
    virtual ~OLRemoteScriptingServerConnectorViewModel() = default;

    std::weak_ptr<OLRemoteScriptingServerConnectorDelegate> delegate;
};

struct OLRemoteScriptingServerConnectorViewModelFactory {
    Callback<std::shared_ptr<OLRemoteScriptingServerConnectorViewModel>()> newRemoteScriptingServerConnectorViewModel;
};

} // namespace ol
