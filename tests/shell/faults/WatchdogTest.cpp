/*
 * Checks on a fake clock how long a watchdog takes the mere passing of time for progress, and that
 * feeding it starts the count again.
 */
#include "tests/support/Watchdog.h"
#include "tests/support/FakeDesktop.h"

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Each run schedules the next one, so the clock always has a timer due and a long advance is cut
// into steps of `interval`.
void tickEvery(FakeDesktop& clock, QObject& context, milliseconds interval)
{
    clock.schedule(interval, &context, [&clock, &context, interval] { tickEvery(clock, context, interval); });
}

TEST(Watchdog, TakesTheClockMovingOnAsProgressUntilAWaitIsTooLong)
{
    FakeDesktop clock;
    QObject context;
    tickEvery(clock, context, 10s);
    Watchdog watchdog("", clock);
    // The seconds at which the clock told it, and "x" where that was no progress.
    std::string progress;
    clock.clockMoved = [&](milliseconds now) {
        progress += std::to_string(duration_cast<seconds>(now).count()) + (watchdog.clockMoved(now) ? " " : "x ");
    };

    clock.advance(31s);
    EXPECT_EQ(progress, "10 20 30 31 ") << "A long wait goes on as each timer runs on the way";

    progress.clear();
    clock.advance(0s);
    EXPECT_EQ(progress, "") << "Standing still";

    // From 31 this ends at 151, so the longest wait is 120 seconds. At 120 that is just reached
    // and still passes; 130 is the first beyond it, counted from the start and not from the last
    // advance.
    clock.advance(Watchdog::longestWait);
    EXPECT_EQ(progress, "40 50 60 70 80 90 100 110 120 130x 140x 150x 151x ")
        << "Only time that passes, with no step, for more than the longest wait";

    progress.clear();
    watchdog.feed();
    clock.advance(20s);
    EXPECT_EQ(progress, "160 170 171 ") << "After a step";
}

} // namespace
} // namespace ol::test
