#pragma once

#include "foundation/Callback.h"
#include "foundation/Observation.h"
#include "foundation/Strings.h"

#include <concepts>
#include <optional>
#include <utility>

namespace ol {

/// A value that tells its observers of every set(), at once, also when the value is equal.
template <typename T>
class Observable {
public:
    using Value = T;

    Observable() = default;
    explicit Observable(T value)
        : m_value(std::move(value))
    {
    }

    /// Reads the value. An observer that is reading now depends on it.
    const T& get() const
    {
        m_trackable.noteRead();
        return m_value;
    }
    const T& operator()() const { return get(); }

    void set(T value)
    {
        // The old value outlives the notification, so that its release finds the observers up to date.
        [[maybe_unused]] const T old = std::exchange(m_value, std::move(value));
        m_trackable.notify();
    }

    /// How the user interface writes: set(), unless the host has a write handler.
    void request(T value)
    {
        if (m_writeHandler)
            m_writeHandler(std::move(value));
        else
            set(std::move(value));
    }

    /// The handler can refuse a requested value by not setting it, correct it, or act on it.
    void setWriteHandler(Callback<void(T)> handler) { m_writeHandler = std::move(handler); }

private:
    T m_value{};
    Callback<void(T)> m_writeHandler;
    Trackable m_trackable;
};

namespace detail {

template <typename O, typename Source>
auto readerOf(O* owner, Source&& source)
{
    if constexpr (std::copy_constructible<std::remove_cvref_t<Source>>)
        return boundTo(owner, std::forward<Source>(source));
    else
        return std::cref(source);
}

template <bool reportsCurrent, typename Read, typename Apply>
Subscription observe(const QObject* owner, Read read, Apply apply)
{
    using T = std::remove_cvref_t<std::invoke_result_t<Read&>>;
    using Old = std::conditional_t<reportsCurrent, std::optional<T>, T>;

    return startObserver(owner, [read = std::move(read), apply = std::move(apply), last = std::optional<T>(),
                                 isFirst = true](const std::function<void()>& stopNoting, const Subscription&) mutable {
        [[maybe_unused]] const T value = read();
        stopNoting();
        const bool reports = !std::exchange(isFirst, false) || reportsCurrent;

        if constexpr (std::is_invocable_v<Apply&, const T&>) {
            if (reports)
                apply(value);
        } else if constexpr (std::is_invocable_v<Apply&, const T&, const Old&>) {
            const auto old = std::exchange(last, std::optional<T>(std::in_place, value));
            if constexpr (reportsCurrent)
                apply(value, old);
            else if (reports)
                apply(value, *old);
        } else if (reports) {
            apply();
        }
    });
}

} // namespace detail

/// Calls `apply` with the current value of `source`, and again after every change, until `owner` goes.
///
/// `source` is an Observable, or a function that reads any number of them; they are noted afresh on each run.
/// `apply` takes nothing, the value, or the value and a std::optional of the old one. What it reads is not noted.
/// Either may be a member function of `owner`. If the source changes while `apply` runs, it runs again afterwards.
template <typename O, typename Source, typename Apply>
Subscription observe(O* owner, Source&& source, Apply apply)
{
    return detail::observe<true>(owner, detail::readerOf(owner, std::forward<Source>(source)),
                                 detail::boundTo(owner, std::move(apply)));
}

/// Like observe(), but reports only later values, so the old value is a plain one.
template <typename O, typename Source, typename Apply>
Subscription observeChanges(O* owner, Source&& source, Apply apply)
{
    return detail::observe<false>(owner, detail::readerOf(owner, std::forward<Source>(source)),
                                  detail::boundTo(owner, std::move(apply)));
}

/// A parameter that takes an Observable (by reference), a function that reads Observables, or a constant.
template <typename T>
class Reader {
public:
    Reader() = default;

    template <typename Source>
    Reader(Source&& source) requires(
        !std::same_as<std::remove_cvref_t<Source>, Reader> && std::is_invocable_r_v<T, Source&>)
    {
        if constexpr (std::copy_constructible<std::remove_cvref_t<Source>>)
            m_read = std::forward<Source>(source);
        else
            m_read = std::cref(source);
    }

    template <typename Constant>
    Reader(Constant constant) requires(!std::is_invocable_v<Constant&> && std::convertible_to<Constant, T>)
        : m_read([value = T(std::move(constant))] { return value; })
    {
    }

    /// Whether it was given anything to read. If not, it reads as a default-made T.
    [[nodiscard]] bool isSet() const { return m_read != nullptr; }
    T operator()() const { return m_read ? m_read() : T{}; }

private:
    std::function<T()> m_read;
};

} // namespace ol
