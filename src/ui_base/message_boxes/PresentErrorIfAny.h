#pragma once

#include "ui_base/message_boxes/OLAlert.h"

#include <optional>

namespace ol {

/// A completion for a view model's command that presents its error, if it has one, through the application: it shows
/// whenever it comes while the application runs a user interface, whether or not what asked is still there, and
/// nothing once the host has torn that down. It holds nothing, so a host may keep it and call it late.
///
///     onClick(m_view->videoChatButton, [this] { m_viewModel->startVideoChat(presentingErrorIfAny()); });
inline auto presentingErrorIfAny()
{
    return [](const std::optional<Error>& error) {
        if (error)
            presentError(*error);
    };
}

} // namespace ol
