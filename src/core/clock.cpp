#include "core/clock.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace core {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::int64_t NanosecondsPerMillisecond = 1'000'000;

struct ClockState {
    SteadyClock::time_point start = SteadyClock::now();
    bool manual = false;
    std::int64_t manualNanoseconds = 0;
};

// The zero is taken on first use, which the runtime's start-up forces early.
ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

int ElapsedMilliseconds() {
    ClockState& state = State();
    const std::int64_t milliseconds = state.manual
                                          ? state.manualNanoseconds / NanosecondsPerMillisecond
                                          : std::chrono::duration_cast<std::chrono::milliseconds>(
                                                SteadyClock::now() - state.start)
                                                .count();
    // An Int of milliseconds wraps after about 24 days, as the game's clock always has; manual
    // time wraps alike instead of overflowing.
    return static_cast<int>(milliseconds);
}

double ElapsedSeconds() {
    ClockState& state = State();
    if (state.manual) {
        return static_cast<double>(state.manualNanoseconds) / 1e9;
    }
    return std::chrono::duration<double>(SteadyClock::now() - state.start).count();
}

void UseManualClock(int startMilliseconds) {
    State().manual = true;
    SetManualClock(startMilliseconds);
}

void SetManualClock(int milliseconds) {
    State().manualNanoseconds = static_cast<std::int64_t>(milliseconds) * NanosecondsPerMillisecond;
}

void AdvanceManualClock(int milliseconds) {
    State().manualNanoseconds +=
        static_cast<std::int64_t>(milliseconds) * NanosecondsPerMillisecond;
}

void AdvanceManualClockSeconds(double seconds) {
    State().manualNanoseconds += std::llround(seconds * 1e9);
}

bool IsManualClock() {
    return State().manual;
}

void UseSteadyClock() {
    State().manual = false;
}

}  // namespace core
