#pragma once

#include "foundation/Error.h"
#include "view_models/session_windows/file_transfer/OLFileTransferStartupViewModel.h"

#include <memory>

namespace ol {

class OLRSFiletransferModuleDelegate {
public:
    virtual ~OLRSFiletransferModuleDelegate() = default;

    virtual void displayError(const Error& error) = 0;
    virtual void showFileTransferWindow() = 0;
};

/// The part of a support session that transfers files.
class OLRSFiletransferModuleViewModel {
public:
    virtual ~OLRSFiletransferModuleViewModel() = default;

    /// The answer goes to the delegate.
    virtual void triggerFileTransferSession() = 0;

    std::weak_ptr<OLRSFiletransferModuleDelegate> delegate;
    OLFileTransferStartupViewModelFactory startupFTFactory;
};

} // namespace ol
