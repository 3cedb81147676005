#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <memory>

namespace ol {

/// Newer versions of the program. The host shows what it finds in dialogs of its own.
class OLUpdateViewModel {
public:
    virtual ~OLUpdateViewModel() = default;

    virtual void checkForUpdate() = 0;
    /// Offers the update that has been found.
    virtual void showUpdateDialog() = 0;
    /// Names the main window, for the host's sheets. See `Application::windowWithNumber`.
    virtual void setWindow(int windowNumber) = 0;

    Observable<bool> canCheckForUpdate{true};
    Observable<bool> updateAvailable;
};

struct OLUpdateViewModelFactory {
    Callback<std::shared_ptr<OLUpdateViewModel>()> newUpdateViewModel;
};

} // namespace ol
