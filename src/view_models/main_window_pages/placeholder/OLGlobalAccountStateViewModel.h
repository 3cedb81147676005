#pragma once

#include "foundation/Observable.h"

namespace ol {

enum class OLGlobalAccountState { StartingUp = 1, NoAccount = 2, Offline = 3, SignedIn = 4 };

/// Whether the user's account can be used, and if not, why.
class OLGlobalAccountStateViewModel {
public:
    virtual ~OLGlobalAccountStateViewModel() = default;

    Observable<OLGlobalAccountState> accountState{OLGlobalAccountState::StartingUp};
};

} // namespace ol
