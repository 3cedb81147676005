#pragma once

#include "foundation/Object.h"
#include "view_models/session_windows/file_transfer/OLFileTransferStartupViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLMessageBox;
class OLMessageBoxFactory;
class OLWindowController;

/// The one way into the file-transfer window of a connection. It asks the partner's computer first, and turns a
/// refusal into a message. The window keeps itself alive: call `closeFileTransfer` when the connection ends.
class OLFileTransferUIController : public Object {
public:
    OLFileTransferUIController(OLFileTransferStartupViewModelFactory startupFTFactory,
                               std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                               std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory);
    ~OLFileTransferUIController() override;

    /// Brings the open window forward, or starts afresh in place of a start-up that is still waiting.
    void showFileTransfer();
    void closeFileTransfer();

    /// Null while no window is open.
    std::shared_ptr<OLWindowController> fileTransferWindowController() const;

private:
    void endStartup();
    void filetransferInitializationResult(OLFileTransferStartupResult result,
                                          const OLFileTransferWindowViewModelFactory& windowViewModelFactory);
    void showRequiresConfirmationMessageBox();
    void showFileTransferDeniedAccessControlsMessageBox();
    void showFileTransferDeniedRemoteSystemPermissionsMessageBox();
    void showFileTransferWindow(const OLFileTransferWindowViewModelFactory& windowViewModelFactory);

    const OLFileTransferStartupViewModelFactory m_startupFTFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    std::shared_ptr<OLFileTransferStartupViewModel> m_startUpViewModel;
    /// Counts the start-ups that have ended, so that their late answers can be told from the current one's.
    int m_startupNumber = 0;
    std::weak_ptr<OLMessageBox> m_waitForConfirmationMessagebox;
    std::weak_ptr<OLWindowController> m_fileTransferWindowController;
};

} // namespace ol
