#include "core_ui/desktop/Timer.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Callback.h"

#include <QPointer>

#include <algorithm>
#include <limits>

namespace ol {

using namespace std::chrono_literals;

namespace {

/// Delays come from view models, so they may be negative, not a number, or more than Qt's timers take.
std::chrono::milliseconds toDelay(Timer::Duration duration)
{
    constexpr std::chrono::milliseconds longest{std::numeric_limits<int>::max()};
    if (!(duration.count() > 0))
        return 0ms;
    return duration < longest ? std::chrono::round<std::chrono::milliseconds>(duration) : longest;
}

} // namespace

/// The context of the scheduled call: destroying it calls that off.
struct Timer::Run : QObject {
    QPointer<QObject> owner;
    std::chrono::milliseconds delay{};
    std::function<void()> action;
    bool repeats = false;
};

Timer::Timer() = default;
Timer::~Timer() = default;

void Timer::start(QObject* owner, Duration delay, std::function<void()> action)
{
    m_run = std::make_unique<Run>();
    m_run->owner = owner;
    m_run->delay = toDelay(delay);
    m_run->action = weakCallback(owner, std::move(action));
    arm();
}

void Timer::startRepeating(QObject* owner, Duration interval, std::function<void()> action)
{
    start(owner, std::max(toDelay(interval), 1ms), std::move(action));
    m_run->repeats = true;
}

void Timer::stop()
{
    m_run.reset();
}

bool Timer::isActive() const
{
    return m_run && m_run->owner;
}

void Timer::arm()
{
    Desktop::current().schedule(m_run->delay, m_run.get(), [this] { fire(); });
}

void Timer::fire()
{
    // A copy, because the action may destroy this timer.
    const auto action = m_run->action;
    if (m_run->owner && m_run->repeats)
        arm();
    else
        stop();
    action();
}

void dispatchAfter(QObject* owner, Timer::Duration delay, std::function<void()> action)
{
    Desktop::current().schedule(toDelay(delay), owner, weakCallback(owner, std::move(action)));
}

} // namespace ol
