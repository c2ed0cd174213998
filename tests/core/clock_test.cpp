#include "core/clock.h"

#include <gtest/gtest.h>

#include <chrono>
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
