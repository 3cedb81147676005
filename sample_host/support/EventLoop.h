#pragma once

#include <chrono>
#include <functional>

namespace ol::sample {

/// Turns the event loop until queued answers, layouts and late deletions are done. No time needs to pass.
void settle();

/// Turns the event loop until `condition` holds. False if it still does not after `timeout`.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(30));

/// Closes every open menu and other pop-up.
void closePopups();

} // namespace ol::sample
