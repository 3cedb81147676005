#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace ol::test {

class FakeDesktop;

/// Ends the test program, saying `whatRepeatsIt`, once `patience` has passed without progress. A test that stops
/// making progress so fails at once, also when it is stuck where no event is handled any more.
///
/// Progress is a call of `feed`, and the desktop's fake clock moving on, as in a step that waits for a long time. But
/// the clock counts only for `longestWait` after the last `feed`: a loop that does nothing but let time pass hangs too.
class Watchdog {
public:
    /// Of fake time: a wait, and the late answers after the program has ended.
    static constexpr std::chrono::minutes longestWait{2};

    /// A step of a random walk takes a few milliseconds, and under a second with the sanitisers on a busy machine.
    explicit Watchdog(std::string whatRepeatsIt, FakeDesktop& clock,
                      std::chrono::seconds patience = std::chrono::seconds(10));
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void feed();
    /// The fake clock has moved on to `now`. Gives whether that counts as progress.
    bool clockMoved(std::chrono::milliseconds now);

private:
    void watch(const std::stop_token& stop);

    const std::string m_whatRepeatsIt;
    FakeDesktop& m_clock;
    const std::chrono::seconds m_patience;
    std::mutex m_mutex;
    std::condition_variable_any m_wakeUp;
    std::chrono::steady_clock::time_point m_lastFed = std::chrono::steady_clock::now();
    /// What the fake clock read at the last `feed`.
    std::chrono::milliseconds m_clockWhenFed;
    std::jthread m_thread;
};

} // namespace ol::test
