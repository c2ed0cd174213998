#include "core/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <thread>

#include "core/modules.h"

namespace {

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Every test leaves the clock steady, as the next one expects to find it.
class Clock : public testing::Test {
protected:
    void TearDown() override { core::UseSteadyClock(); }
};

TEST_F(Clock, SteadyClockStartsNearZeroAndAdvances) {
    // The zero is taken when the clock is first read, which in this process another test may
    // have done long ago: the first reading is made in a fresh process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(core::ElapsedMilliseconds() < 1000 ? 0 : 1), testing::ExitedWithCode(0),
                "");
    const int first = core::ElapsedMilliseconds();
    EXPECT_GE(first, 0);
    SleepMs(30);
    const int later = core::ElapsedMilliseconds();
    EXPECT_GE(later - first, 30);
    EXPECT_LT(later - first, 2000);
}

TEST_F(Clock, ManualClockMovesOnlyWhenTold) {
    core::UseManualClock(100);
    EXPECT_EQ(core::ElapsedMilliseconds(), 100);
    SleepMs(20);
    EXPECT_EQ(core::ElapsedMilliseconds(), 100);
    core::AdvanceManualClock(16);
    EXPECT_EQ(core::ElapsedMilliseconds(), 116);
    core::SetManualClock(7);
    EXPECT_EQ(core::ElapsedMilliseconds(), 7);
    core::UseManualClock();
    EXPECT_EQ(core::ElapsedMilliseconds(), 0);
}

// Frame pacing waits on the manual clock in fractions of a millisecond; the milliseconds the
// game reads move only once whole ones have passed, and wrap like the game's Int.
TEST_F(Clock, ManualClockKeepsFractionsAndWraps) {
    core::UseManualClock(10);
    core::AdvanceManualClockSeconds(0.0006);
    EXPECT_EQ(core::ElapsedMilliseconds(), 10);
    EXPECT_NEAR(core::ElapsedSeconds(), 0.0106, 1e-12);
    core::AdvanceManualClockSeconds(0.0006);
    EXPECT_EQ(core::ElapsedMilliseconds(), 11);
    core::SetManualClock(std::numeric_limits<int>::max());
    core::AdvanceManualClock(1);
    EXPECT_EQ(core::ElapsedMilliseconds(), std::numeric_limits<int>::min());
    core::UseSteadyClock();
}

TEST_F(Clock, SteadyClockResumesFromTheSameZeroAfterManualMode) {
    core::ElapsedMilliseconds();  // takes the zero
    SleepMs(40);
    core::UseManualClock(5);
    core::UseSteadyClock();
    EXPECT_GE(core::ElapsedMilliseconds(), 40);
}

TEST_F(Clock, ModuleInitialisersTakeTheZeroOnceOnly) {
    core::InitRuntimeModule();
    SleepMs(40);
    core::InitRuntimeModule();
    core::InitStdModule();
    core::InitStdModule();
    EXPECT_GE(core::ElapsedMilliseconds(), 40);
}

}  // namespace
