#pragma once

#include "foundation/Object.h"
#include "ui_base/OLUserInteractions.h"

#include <memory>

namespace ol {

/// Makes an `Interaction` from the view model and `args`, and makes it the view model's delegate.
/// Null without a view model.
template <typename Interaction, typename ViewModel, typename... Args>
std::shared_ptr<OLUserInteractions> serve(const std::shared_ptr<ViewModel>& viewModel, const Args&... args)
{
    if (!viewModel)
        return nullptr;
    const auto interaction = make<Interaction>(viewModel, args...);
    viewModel->delegate = interaction;
    return interaction;
}

} // namespace ol
