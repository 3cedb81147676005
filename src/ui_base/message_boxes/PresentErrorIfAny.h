#pragma once

#include "foundation/Owner.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <memory>
#include <optional>

class QWidget;

namespace ol {

/// A completion for a view model's command that presents its error, if it has one, through the application: it shows
/// whenever it comes while the application runs a user interface, whether or not what asked is still there.
///
///     onClick(m_view->sendButton, [this] { m_viewModel->send(presentingErrorIfAny()); });
inline auto presentingErrorIfAny()
{
    return [](const std::optional<Error>& error) {
        if (error)
            presentError(*error);
    };
}

/// The same, but only for as long as `owner` is there: for a command whose error is about a page or window that
/// the user may have closed meanwhile.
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
