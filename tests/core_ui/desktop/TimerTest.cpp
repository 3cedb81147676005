/*
 * Tests a timer on a desktop clock that the test moves by hand with advance(), so a minute or a
 * whole day passes at once. The fixture's count action adds to runs, and most checks compare that
 * number after time has moved.
 */
#include "core_ui/desktop/Timer.h"

#include "foundation/Object.h"
#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

using namespace std::chrono_literals;

class TimerTest : public UiTest {
protected:
    std::shared_ptr<Object> owner = make<Object>();
    Timer timer;
    int runs = 0;
    const std::function<void()> count = [this] { ++runs; };
};

TEST_F(TimerTest, RestartingCallsOffTheEarlierStart)
{
    timer.start(owner.get(), 10s, count);
    desktop->advance(9s);
    timer.start(owner.get(), 10s, count);
    // This is 18 s after the first start but only 9 s after the second, so a run here could only
    // come from the first.
    desktop->advance(9s);
    EXPECT_EQ(runs, 0);

    desktop->advance(1min);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(TimerTest, RepeatsUntilItsActionDestroysIt)
{
    auto repeating = std::make_unique<Timer>();
    repeating->startRepeating(owner.get(), 0.5s, [&] {
        if (++runs == 3)
            repeating.reset();
    });
    desktop->advance(1min);
    EXPECT_EQ(runs, 3);
}

TEST_F(TimerTest, HoldsItsOwnerForTheCallAndNeverOutlivesIt)
{
    const std::weak_ptr<Object> weakOwner = owner;
    timer.startRepeating(owner.get(), 2s, count);
    dispatchAfter(owner.get(), 2s, count);
    // This fires at 1 s, before the two 2 s actions, and drops the last outside reference while
    // its own call is running.
    dispatchAfter(owner.get(), 1s, [&] {
        owner.reset();
        EXPECT_FALSE(weakOwner.expired());
    });
    desktop->advance(1min);
    EXPECT_TRUE(weakOwner.expired());
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, AnEndlessDelayDoesNotWrapAround)
{
    timer.start(owner.get(), Timer::Duration(std::numeric_limits<double>::infinity()), count);
    desktop->advance(24h);
    EXPECT_EQ(runs, 0);
}

} // namespace
} // namespace ol::test
