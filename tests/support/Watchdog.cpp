/*
 * Ends the program from a second thread when the tests stop making progress. That thread sleeps
 * until the last progress plus the patience; feeding, or the fake clock moving, shifts that moment
 * under the mutex without waking it.
 */
#include "tests/support/Watchdog.h"

#include "tests/support/FakeDesktop.h"

#include <cstdio>
#include <cstdlib>

namespace ol::test {

Watchdog::Watchdog(std::string whatRepeatsIt, FakeDesktop& clock, std::chrono::seconds patience)
    : m_whatRepeatsIt(std::move(whatRepeatsIt))
    , m_clock(clock)
    , m_patience(patience)
    , m_clockWhenFed(clock.elapsed())
    , m_thread([this](const std::stop_token& stop) { watch(stop); })
{
    m_clock.clockMoved = [this](std::chrono::milliseconds now) { clockMoved(now); };
}

Watchdog::~Watchdog()
{
    // Unhooked first, so the clock cannot call into a dying object. Then m_thread, declared last,
    // is destroyed first: it requests the stop and joins while the mutex still exists.
    m_clock.clockMoved = nullptr;
}

void Watchdog::feed()
{
    const std::scoped_lock lock(m_mutex);
    m_lastFed = std::chrono::steady_clock::now();
    m_clockWhenFed = m_clock.elapsed();
}

bool Watchdog::clockMoved(std::chrono::milliseconds now)
{
    const std::scoped_lock lock(m_mutex);
    // Fed at 0:30 of fake time, moves up to 2:30 count as progress and later ones do not.
    if (now - m_clockWhenFed > longestWait)
        return false;
    m_lastFed = std::chrono::steady_clock::now();
    return true;
}

void Watchdog::watch(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        const auto deadline = m_lastFed + m_patience;
        if (std::chrono::steady_clock::now() >= deadline) {
            // The thread that hangs cannot fail its test, so this one ends the program.
            std::fprintf(stderr, "\n*** No progress for %llds: this hangs. %s\n", (long long)m_patience.count(),
                         m_whatRepeatsIt.c_str());
            std::fflush(stderr);
            // _Exit runs no destructors or exit handlers, which might wait for the stuck thread.
            std::_Exit(EXIT_FAILURE);
        }
        // The predicate is never true, so this sleeps until the deadline or a stop. With a
        // patience of 10 s and a feed at 4 s, it wakes at 10 s and sleeps on until 14 s.
        m_wakeUp.wait_until(lock, stop, deadline, [] { return false; });
    }
}

} // namespace ol::test
