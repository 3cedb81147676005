#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace ol::test {

/// Ends the test program, saying `whatRepeatsIt`, once `patience` has passed without a call of `feed`. A test that
/// stops making progress so fails at once, also when it is stuck where no event is handled any more.
class Watchdog {
public:
    /// A step of a random walk takes a few milliseconds, and under a second with the sanitisers on a busy machine.
    explicit Watchdog(std::string whatRepeatsIt, std::chrono::seconds patience = std::chrono::seconds(10));
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void feed();

private:
    void watch(const std::stop_token& stop);

    const std::string m_whatRepeatsIt;
    const std::chrono::seconds m_patience;
    std::mutex m_mutex;
    std::condition_variable_any m_wakeUp;
    std::chrono::steady_clock::time_point m_lastFed = std::chrono::steady_clock::now();
    std::jthread m_thread;
};

} // namespace ol::test
