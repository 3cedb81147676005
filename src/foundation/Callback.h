#pragma once

#include "foundation/Owner.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace ol {

/// Whether a default-made R means "nothing happened". For an answer or an `expected` it would mean yes, or success.
template <typename R>
concept HasEmptyValue = std::is_void_v<R> || std::is_same_v<R, bool> ||(
    std::is_default_constructible_v<R> && !std::is_enum_v<R> && !std::is_arithmetic_v<R> && !requires {
        typename R::unexpected_type;
    });

template <typename Signature>
class Callback;

/// A function that may be empty, and may be replaced or destroyed while it runs.
template <typename R, typename... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename F>
    Callback(F function) requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    {
        if (Function wrapped = std::move(function))
            m_function = std::make_shared<const Function>(std::move(wrapped));
    }

    explicit operator bool() const { return m_function != nullptr; }

    /// While empty it does nothing and gives false, null or nullopt.
    R operator()(Args... args) const requires HasEmptyValue<R>
    {
        if (const auto function = m_function)
            return (*function)(std::forward<Args>(args)...);
        return R();
    }

    template <typename Fallback>
    R callOr(Fallback&& fallback, Args... args) const
    {
        if (const auto function = m_function)
            return (*function)(std::forward<Args>(args)...);
        return std::forward<Fallback>(fallback);
    }

    /// Empties the callback and gives what it held: `m_reply.take()(answer)` replies at most once.
    [[nodiscard]] Callback take() { return std::exchange(*this, nullptr); }

private:
    using Function = std::function<R(Args...)>;
    std::shared_ptr<const Function> m_function;
};

/// Wraps a lambda or a member function so that it runs only while `owner` is there, and holds it for the call.
/// The lambda can therefore capture `this`.
template <typename O, typename F>
auto weakCallback(O* owner, F function)
{
    using Bound = decltype(detail::boundTo(owner, std::move(function)));
    return [weak = Owner(owner), bound = detail::boundTo(owner, std::move(function))]<typename... Args>(
               Args&&... args) -> std::invoke_result_t<const Bound&, Args...> {
        using R = std::invoke_result_t<const Bound&, Args...>;
        static_assert(HasEmptyValue<R>, "Name the result for an owner that has gone: weakCallback(owner, f, fallback)");
        if (const auto held = weak.hold())
            return bound(std::forward<Args>(args)...);
        return R();
    };
}

/// The same, giving `fallback` once the owner has gone.
template <typename O, typename F, typename Fallback>
auto weakCallback(O* owner, F function, Fallback fallback)
{
    using Bound = decltype(detail::boundTo(owner, std::move(function)));
    return [weak = Owner(owner), bound = detail::boundTo(owner, std::move(function)),
            fallback]<typename... Args>(Args&&... args) -> std::invoke_result_t<const Bound&, Args...> {
        if (const auto held = weak.hold())
            return bound(std::forward<Args>(args)...);
        return fallback;
    };
}

} // namespace ol
