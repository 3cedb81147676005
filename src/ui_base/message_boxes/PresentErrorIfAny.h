#pragma once

#include "ui_base/message_boxes/OLAlert.h"

#include <optional>

namespace ol {

/// A completion for a view model's command: shows its error, if it has one, application-modal.
inline void presentErrorIfAny(const std::optional<Error>& error)
{
    if (error)
        presentError(*error);
}

} // namespace ol
