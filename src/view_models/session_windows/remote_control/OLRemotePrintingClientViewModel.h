#pragma once

#include "foundation/Callback.h"
#include "view_models/dialogs/remote_printing/OLRemotePrintingPrintActionViewModel.h"

#include <memory>
#include <optional>

namespace ol {

/// Print jobs that arrive from the remote computer. The user interface sets the callbacks, and the host calls them.
class OLRemotePrintingClientViewModel {
public:
    virtual ~OLRemotePrintingClientViewModel() = default;

    /// The number of the window on which the system's printing window belongs, if the session is in one.
    Callback<std::optional<int>()> documentWindowCallback;
    Callback<void()> systemPrintOperationFinishedCallback;
    /// Asks the user what to do with a job.
    Callback<void(std::shared_ptr<OLRemotePrintingPrintActionViewModel>)> printActionWindowCallback;
};

struct OLRemotePrintingClientViewModelFactory {
    Callback<std::shared_ptr<OLRemotePrintingClientViewModel>()> newRemotePrintingClientViewModel;
};

} // namespace ol
