#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace ol {

/// A timer on the desktop's clock, which tests advance by hand. Use it in place of QTimer.
///
///     m_timeout.start(this, 300s, [this] { cancelChallenge(); });
///
/// The action never runs after the timer or its owner has gone, and an owner that is an `Object` is
/// held while it runs. It may stop, restart or destroy the timer.
class Timer {
public:
    /// Takes any duration, also one in fractional seconds.
    using Duration = std::chrono::duration<double, std::milli>;

    Timer();
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    /// Runs `action` once, in place of whatever was started before.
    void start(QObject* owner, Duration delay, std::function<void()> action);
    /// Runs `action` after each `interval`, in place of whatever was started before.
    void startRepeating(QObject* owner, Duration interval, std::function<void()> action);
    void stop();
    bool isActive() const;

private:
    struct Run;
    void arm();
    void fire();

    std::unique_ptr<Run> m_run;
};

/// Runs `action` once after `delay`, unless `owner` has gone by then.
void dispatchAfter(QObject* owner, Timer::Duration delay, std::function<void()> action);

} // namespace ol
