#pragma once

#include "view_models/session_windows/file_transfer/OLFileTransferAccountViewModel.h"
#include "view_models/session_windows/file_transfer/OLFileTransferProgressWindowViewModel.h"
#include "view_models/session_windows/file_transfer/OLFileTransferQueueCardViewModel.h"
#include "view_models/session_windows/file_transfer/OLFileTransferWindowBaseViewModel.h"

#include <memory>

namespace ol {

class OLFileTransferLogMessageDelegate {
public:
    virtual ~OLFileTransferLogMessageDelegate() = default;

    /// The message brings its own line break.
    virtual void writeMessageToLogWithMessage(const QString& message) = 0;
};

struct OLFileTransferLogMessageViewModel {
    std::weak_ptr<OLFileTransferLogMessageDelegate> delegate;
};

enum class OLFileExistsAnswer { Skip = 0, Cancel = 1, Replace = 2, ReplaceAll = 3 };
enum class OLFileErrorAnswer { Skip = 0, Cancel = 1 };

/// The file-transfer window of one connection.
class OLFileTransferWindowViewModel {
public:
    virtual ~OLFileTransferWindowViewModel() = default;

    /// False means that there will be no window.
    virtual bool startSession() = 0;
    virtual void windowDidShow() = 0;
    /// The window is closing.
    virtual void close() = 0;

    // These four are there once `startSession` has succeeded, and are not replaced.
    std::shared_ptr<OLFileTransferWindowLocalViewModel> localViewModel;
    std::shared_ptr<OLFileTransferWindowRemoteViewModel> remoteViewModel;
    std::shared_ptr<OLFileTransferAccountViewModel> localAccountViewModel;
    std::shared_ptr<OLFileTransferAccountViewModel> remoteAccountViewModel;
    OLFileTransferLogMessageViewModel logMessageViewModel;
    /// Whether the window shows the queue, or else the log.
    Observable<bool> queuingSupported;

    // Set by the user interface.
    Callback<void(std::shared_ptr<OLFileTransferQueueCardViewModel>)> showQueueCardCallback;
    Callback<void(std::shared_ptr<OLFileTransferProgressWindowViewModel>)> showProgressWindowCallback;
    Callback<void()> closeProgressWindowCallback;
    Callback<void()> closeWindowCallback;
    Callback<void()> bringWindowToFrontCallback;
    /// Returns when the user has answered, or with `Cancel` when the window closes first.
    Callback<OLFileExistsAnswer(const QString& title, const QString& message)> fileAlreadyExistsCallback;
    /// Likewise; but without skipping there is nothing to ask, and it returns `Cancel` at once.
    Callback<OLFileErrorAnswer(const QString& title, const QString& message, bool isSkipSupported)> fileErrorCallback;
    Callback<void(const QString& title, const QString& message)> fileInfoCallback;
};

} // namespace ol
