#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <type_traits>

namespace ol {

/// A weak reference to the Object, widget or other QObject on whose behalf something runs later.
class Owner {
public:
    explicit Owner(const QObject* object);

    /// Null if the owner has gone or is being released. Otherwise an Object lives as long as the result does;
    /// other owners belong to their Qt parent and cannot be held.
    [[nodiscard]] std::shared_ptr<const void> hold() const;

private:
    QPointer<const QObject> m_object;
};

namespace detail {

/// Lets a member function of `owner` stand wherever a function can.
template <typename O, typename F>
auto boundTo([[maybe_unused]] O* owner, F function)
{
    if constexpr (std::is_member_function_pointer_v<F>)
        return std::bind_front(function, owner);
    else
        return function;
}

} // namespace detail
} // namespace ol
