#pragma once

#include "view_models/main_window_pages/account/OLMainWindowAccountViewModelComposition.h"

#include <memory>

namespace ol::sample {

class SampleAccount;
class SampleAccountLoginViewModel;

/// Shows the user for as long as `globalAccountState` says that they are signed in. Signing out goes to `login`.
OLMainWindowAccountViewModelComposition
accountViewModelComposition(const std::shared_ptr<SampleAccount>& account,
                            const std::shared_ptr<SampleAccountLoginViewModel>& login,
                            std::shared_ptr<OLGlobalAccountStateViewModel> globalAccountState);

} // namespace ol::sample
