#pragma once

#include "view_models/main_window_pages/partners/OLMainWindowCCDetailViewModelComposition.h"

#include <memory>

namespace ol::sample {

class SampleAccount;

/// The account's partner list, with a new tree each time that the user signs in. A double click posts the account's
/// `actionRequested`; for a contact it first asks at which of their computers.
OLMainWindowCCDetailViewModelComposition ccDetailViewModelComposition(const std::shared_ptr<SampleAccount>& account,
                                                                      const Reader<bool>& isLoggedIn);

} // namespace ol::sample
