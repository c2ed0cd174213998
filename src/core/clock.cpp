#include "core/clock.h"

#include <chrono>
#include <cstdint>

namespace core {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct ClockState {
    SteadyClock::time_point start = SteadyClock::now();
    bool manual = false;
    int manualMilliseconds = 0;
};

// The zero is taken on first use, which the runtime's start-up forces early.
ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

int ElapsedMilliseconds() {
    ClockState& state = State();
    if (state.manual) {
        return state.manualMilliseconds;
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - state.start);
    // An Int of milliseconds wraps after about 24 days, as the game's clock always has.
    return static_cast<int>(static_cast<std::int64_t>(elapsed.count()));
}

void UseManualClock(int startMilliseconds) {
    State().manual = true;
    State().manualMilliseconds = startMilliseconds;
}

void SetManualClock(int milliseconds) {
    State().manualMilliseconds = milliseconds;
}

void AdvanceManualClock(int milliseconds) {
    // Wraps like the steady reading instead of overflowing.
    State().manualMilliseconds =
        static_cast<int>(static_cast<std::int64_t>(State().manualMilliseconds) + milliseconds);
}

void UseSteadyClock() {
    State().manual = false;
}

}  // namespace core
