#pragma once

#include "foundation/MainQueue.h"
#include "foundation/Object.h"
#include "sample_host/session_windows/file_transfer/SampleFileTransfer.h"
#include "view_models/session_windows/remote_support/OLRSFiletransferModuleViewModel.h"

#include <optional>

namespace ol::sample {

/// File transfer inside a support session. Create it with `make()`.
class SampleFiletransferModule : public Object, public OLRSFiletransferModuleViewModel {
public:
    explicit SampleFiletransferModule(const FileTransferPartner& partner = {})
    {
        startupFTFactory = fileTransferStartupViewModelFactory(partner);
    }

    void triggerFileTransferSession() override
    {
        dispatchAsync(this, [this] {
            const auto receiver = delegate.lock();
            if (receiver && refusal)
                receiver->displayError(*refusal);
            else if (receiver)
                receiver->showFileTransferWindow();
        });
    }

    /// The answer, in place of a window.
    std::optional<Error> refusal;
};

} // namespace ol::sample
