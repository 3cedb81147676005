#pragma once

#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/partner_list/menus/OLPLItemContextMenuViewModel.h"
#include "view_models/partner_list/menus/OLPLTreeMenuViewModel.h"
#include "view_models/partner_list/outline/OLPLDragAndDropViewModels.h"

#include <memory>

/// \file
/// The view models around an outline. The tree itself is `SampleTreeViewModel<>`.

namespace ol::sample {

OLPLItemContextMenuViewModelFactory itemContextMenuViewModelFactory(std::shared_ptr<SampleAccount> account);
OLPLTreeMenuViewModelFactory treeMenuViewModelFactory(std::shared_ptr<SampleAccount> account);
OLPLMoveToGroupViewModelFactory moveToGroupViewModelFactory(std::shared_ptr<SampleAccount> account);
/// Sends files, but no folders, to computers and contacts that are online.
OLPLSendFileViewModelFactory sendFileViewModelFactory(std::shared_ptr<SampleAccount> account);

} // namespace ol::sample
