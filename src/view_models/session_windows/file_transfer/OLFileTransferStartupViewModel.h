#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

class OLFileTransferWindowViewModel;

struct OLFileTransferWindowViewModelFactory {
    Callback<std::shared_ptr<OLFileTransferWindowViewModel>()> newFileTransferWindowViewModel;
};

/// Any other value ends the start-up without a message.
enum class OLFileTransferStartupResult { Granted = 0, RemotePermissionsMissing = 1, DeniedByAccessControls = 2 };

/// Asks the partner's computer whether files may be transferred.
class OLFileTransferStartupViewModel {
public:
    /// The factory means something only with `Granted`.
    using ResultCallback = Callback<void(OLFileTransferStartupResult, const OLFileTransferWindowViewModelFactory&)>;

    virtual ~OLFileTransferStartupViewModel() = default;

    /// `confirmationCallback` says that the partner has to agree first. The result releases this view model.
    virtual void initializeSession(ResultCallback resultCallback, Callback<void()> confirmationCallback) = 0;
};

struct OLFileTransferStartupViewModelFactory {
    Callback<std::shared_ptr<OLFileTransferStartupViewModel>()> newFileTransferStartupViewModel;
};

} // namespace ol
