#pragma once

#include "foundation/Object.h"

#include <concepts>
#include <functional>

namespace ol {

/// What choosing an item of a menu, toolbar or touch bar does: a lambda or a member function of
/// the item's owner, with the sender as its argument or with none.
template <class Sender>
class ItemAction {
public:
    ItemAction() = default;

    template <class Function>
    requires(
        !std::is_member_pointer_v<Function> && (std::invocable<Function&> || std::invocable<Function&, const Sender&>))
        ItemAction(Function function)
        : m_call([function = std::move(function)](Object*, [[maybe_unused]] const Sender& sender) mutable {
            if constexpr (std::invocable<Function&>)
                function();
            else
                function(sender);
        })
    {
    }

    template <class Method, std::derived_from<Object> Owner>
    ItemAction(Method Owner::*method)
        : m_call([method](Object* object, [[maybe_unused]] const Sender& sender) {
            auto* owner = dynamic_cast<Owner*>(object);
            Q_ASSERT_X(owner, "ItemAction", "the function is not a member of the item's owner");
            if constexpr (std::invocable<Method Owner::*, Owner*>)
                (owner->*method)();
            else
                (owner->*method)(sender);
        })
    {
    }

    explicit operator bool() const { return bool(m_call); }

    /// Runs a copy, so that the action may remove its own item.
    void operator()(Object* owner, const Sender& sender) const
    {
        if (const auto call = m_call)
            call(owner, sender);
    }

private:
    std::function<void(Object*, const Sender&)> m_call;
};

} // namespace ol
