#pragma once

#include "foundation/Owner.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ol::detail {

template <class Function>
struct MemberOwner;

template <class Member, class Class>
struct MemberOwner<Member Class::*> {
    using Type = Class;
};

/// A member pointer is tied to `controller`; any other callable stays as it is.
template <class Controller, class Function>
auto tiedTo(Controller* controller, Function function)
{
    if constexpr (std::is_member_function_pointer_v<Function>) {
        using Owner = typename MemberOwner<Function>::Type;
        // The cast waits for the call, since a controller may bind while it is being constructed.
        return [ controller, function ]<class... Args>(
                   Args && ... args) -> void requires std::is_invocable_v<Function, Owner&, Args...>
        {
            std::invoke(function, dynamic_cast<Owner&>(*controller), std::forward<Args>(args)...);
        };
    } else {
        return function;
    }
}

/// Makes a slot that takes only as many of a signal's arguments as `function` does, and holds `owner` for the call.
template <class... Taken, class Function>
auto slotFor(const QObject* owner, Function function, std::tuple<>*)
{
    static_assert(std::is_invocable_v<Function&, Taken...>, "The handler does not take this signal's arguments");
    return [weak = Owner(owner), function](Taken... args) mutable {
        if (const auto held = weak.hold())
            function(args...);
    };
}

template <class... Taken, class Function, class Next, class... Rest>
auto slotFor(const QObject* owner, Function function, std::tuple<Next, Rest...>*)
{
    if constexpr (std::is_invocable_v<Function&, Taken...>)
        return slotFor<Taken...>(owner, std::move(function), static_cast<std::tuple<>*>(nullptr));
    else
        return slotFor<Taken..., Next>(owner, std::move(function), static_cast<std::tuple<Rest...>*>(nullptr));
}

} // namespace ol::detail
