#pragma once

#include "foundation/Observation.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <tuple>
#include <utility>

namespace ol {

/// Something that happens, as opposed to a state: a listener hears each later post() once, and nothing at the start.
template <typename... Args>
class Event {
public:
    /// `handler` takes the event's arguments; it may be a member function of `owner`, with which it ends.
    /// It hears `first`, if given, at once.
    template <typename O, typename Handler>
    Subscription listen(O* owner, Handler handler, std::optional<std::tuple<Args...>> first = {}) const
    {
        const auto inbox = std::make_shared<Inbox>();
        if (first)
            inbox->push_back(*std::exchange(first, std::nullopt));
        keep(inbox);
        return detail::startObserver(owner,
                                     [this, inbox, handler = detail::boundTo(owner, std::move(handler))](
                                         const std::function<void()>& stopNoting, const Subscription& self) mutable {
                                         m_trackable.noteRead();
                                         stopNoting();
                                         while (self.isActive() && !inbox->empty()) {
                                             const auto arguments = std::move(inbox->front());
                                             inbox->pop_front();
                                             std::apply(handler, arguments);
                                         }
                                     });
    }

    void post(const Args&... args) const
    {
        dropEnded();
        for (const auto& inbox : m_inboxes)
            inbox.lock()->emplace_back(args...);
        m_trackable.notify();
    }

    /// Makes the observer that is reading run again after each post().
    void noteRead() const { m_trackable.noteRead(); }

    /// The listeners that it keeps track of: the live ones, and those that have ended since it last dropped them.
    [[nodiscard]] std::size_t heldListenerCount() const { return m_inboxes.size(); }

private:
    // With an inbox each, listeners hear events in order even if one of them posts another meanwhile.
    using Inbox = std::deque<std::tuple<Args...>>;

    // An inbox goes with its listener. Ended ones are dropped at each post(), and also as listeners come, once they
    // have doubled since the last time: an event that is never posted holds at most about twice its live listeners,
    // and adding one stays cheap however many there are.
    void keep(std::weak_ptr<Inbox> inbox) const
    {
        if (m_inboxes.size() >= m_dropEndedAt)
            dropEnded();
        m_inboxes.push_back(std::move(inbox));
    }

    void dropEnded() const
    {
        std::erase_if(m_inboxes, [](const auto& inbox) { return inbox.expired(); });
        m_dropEndedAt = std::max(FewListeners, 2 * m_inboxes.size());
    }

    static constexpr std::size_t FewListeners = 8;

    mutable std::vector<std::weak_ptr<Inbox>> m_inboxes;
    mutable std::size_t m_dropEndedAt = FewListeners;
    Trackable m_trackable;
};

} // namespace ol
