#pragma once

#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <memory>
#include <optional>

namespace ol {

class OLPLSelectionMediatorDelegate {
public:
    virtual ~OLPLSelectionMediatorDelegate() = default;
    virtual void selectPLItemWithIdentifier(const std::optional<OLPLItemIdentifier>& identifier) = 0;
};

/// Lets any window have an item selected in the partner list. The newest outline made with a mediator answers it,
/// so a dialog with an outline of its own needs a mediator of its own.
class OLPLSelectionMediator {
public:
    /// Without a delegate nothing happens, then or later.
    void selectPLItemWithIdentifier(const std::optional<OLPLItemIdentifier>& identifier) const
    {
        if (const auto receiver = delegate.lock())
            receiver->selectPLItemWithIdentifier(identifier);
    }

    std::weak_ptr<OLPLSelectionMediatorDelegate> delegate;
};

} // namespace ol
