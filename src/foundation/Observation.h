#pragma once

#include "foundation/Owner.h"

#include <functional>
#include <memory>
#include <vector>

namespace ol {

namespace detail {
class Observer;
struct ObserverList;
} // namespace detail

/// Something that observers can depend on. Observable and ObservableList are built on it.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    ~Trackable();

    /// Makes the observer that is reading, if any, depend on this.
    void noteRead() const;
    /// Runs the observers, oldest first. They may destroy this.
    void notify() const;

private:
    mutable std::shared_ptr<detail::ObserverList> m_observers;
};

/// Ends an observation before its owner goes. Dropping it does not end the observation.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Observer> observer);

    void cancel();
    [[nodiscard]] bool isActive() const;

private:
    std::weak_ptr<detail::Observer> m_observer;
};

namespace detail {

/// One run of an observer. What it reads is noted until it calls `stopNoting`, and not after.
using ObserverBody = std::function<void(const std::function<void()>& stopNoting, const Subscription& self)>;

/// Runs `body` now, and again whenever something that it read notifies.
Subscription startObserver(const QObject* owner, ObserverBody body);

} // namespace detail
} // namespace ol
