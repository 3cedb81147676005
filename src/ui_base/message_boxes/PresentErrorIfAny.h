#pragma once

#include "foundation/Owner.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <memory>
#include <optional>

class QWidget;

namespace ol {

/// A completion for a view model's command: shows its error, if it has one, application-modal, for as long as `owner`
/// is there. An answer that comes after the page or the program has gone so shows nothing.
///
///     onClick(m_view->videoChatButton, [this] { m_viewModel->startVideoChat(presentingErrorIfAny(this)); });
inline auto presentingErrorIfAny(Owner owner)
{
    return [owner = std::move(owner)](const std::optional<Error>& error) {
        if (const auto held = owner.hold(); held && error)
            presentError(*error);
    };
}

inline auto presentingErrorIfAny(const QObject* owner)
{
    return presentingErrorIfAny(Owner(owner));
}

/// The same while `owner`, a service that outlives the window which asked, is there.
inline auto presentingErrorIfAny(std::weak_ptr<const void> owner)
{
    return [owner = std::move(owner)](const std::optional<Error>& error) {
        if (const auto held = owner.lock(); held && error)
            presentError(*error);
    };
}

/// What can still show an answer for `view` after the popover, sheet or dialog that holds it has closed: the controller
/// of the outermost window that it came from. Null while the view is in no window.
const QObject* answererFor(const QWidget* view);

} // namespace ol
