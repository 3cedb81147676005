#pragma once

#include "foundation/MainQueue.h"
#include "foundation/Object.h"

#include <algorithm>
#include <cmath>

/// \file
/// For taking what the dashboard's web pages ask of it.

namespace ol {

/// A callback that any thread may call. It runs `method` on a later turn of the main thread, if `owner` is still there.
template <std::derived_from<Object> T, typename... Args>
auto queuedCallback(T* owner, void (T::*method)(Args...))
{
    return [weak = weakFrom(owner), method](std::decay_t<Args>... args) {
        dispatchAsync([=] {
            if (const auto held = weak.lock())
                std::invoke(method, *held, args...);
        });
    };
}

/// The pixels for a length that a page asks for. The limit keeps a page from pushing the window off the screen.
inline int panelLength(double requested)
{
    constexpr double Longest = 600;
    return std::isnan(requested) ? 0 : qRound(std::clamp(requested, 0.0, Longest));
}

} // namespace ol
