#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

/// Keeps a partner's mouse and keyboard away from one window.
class OLBlockRemoteInputViewModel {
public:
    virtual ~OLBlockRemoteInputViewModel() = default;

    virtual void blockRemoteInput(int windowNumber) = 0;
    /// May be called while nothing is blocked.
    virtual void unblockRemoteInput() = 0;
};

struct OLBlockRemoteInputViewModelFactory {
    Callback<std::shared_ptr<OLBlockRemoteInputViewModel>()> newBlockRemoteInputViewModel;
};

} // namespace ol
