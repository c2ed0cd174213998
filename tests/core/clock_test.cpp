#include "core/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "core/modules.h"

namespace {

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TEST(Clock, SteadyClockStartsNearZeroAndAdvances) {
    const int first = core::ElapsedMilliseconds();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1000);
    SleepMs(30);
    const int later = core::ElapsedMilliseconds();
    EXPECT_GE(later - first, 30);
    EXPECT_LT(later - first, 2000);
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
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
TEST(Clock, ManualClockKeepsFractionsAndWraps) {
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

TEST(Clock, SteadyClockResumesFromTheSameZeroAfterManualMode) {
    core::ElapsedMilliseconds();  // takes the zero
    SleepMs(40);
    core::UseManualClock(5);
    core::UseSteadyClock();
    EXPECT_GE(core::ElapsedMilliseconds(), 40);
}

TEST(Clock, ModuleInitialisersTakeTheZeroOnceOnly) {
    core::InitRuntimeModule();
    SleepMs(40);
    core::InitRuntimeModule();
    core::InitStdModule();
    core::InitStdModule();
    EXPECT_GE(core::ElapsedMilliseconds(), 40);
}

}  // namespace
