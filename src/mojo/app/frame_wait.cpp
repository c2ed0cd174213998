#include "mojo/app/frame_wait.h"

#include <chrono>
#include <thread>

#include "core/clock.h"

namespace mojo {
namespace {

// A fine-grained sleep wakes within a fraction of a millisecond of its aim, so only that much is
// left to spin; spinning longer only burns the CPU the pacing is meant to save.
constexpr double SpinSeconds = 0.0003;

}  // namespace

double SteadySeconds() {
    return core::ElapsedSeconds();
}

void WaitUntil(double deadline) {
    if (core::IsManualClock()) {
        if (deadline > SteadySeconds()) {
            core::AdvanceManualClockSeconds(deadline - SteadySeconds());
        }
        return;
    }
    const double sleep = deadline - SteadySeconds() - SpinSeconds;
    if (sleep > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
    while (SteadySeconds() < deadline) {
    }
}

}  // namespace mojo
