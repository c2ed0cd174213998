#include "support/fullscreen_switches.h"

#include "core/clock.h"
#include "mojo/app/fullscreen_key_guard.h"

void ForgetEarlierFullscreenSwitches() {
    // A switch noted half the clock's range away from now is never within an echo's time of a
    // reading this process makes; the clock is left as it was.
    const bool manual = core::IsManualClock();
    const double seconds = core::ElapsedSeconds();
    const unsigned now = static_cast<unsigned>(core::ElapsedMilliseconds());
    core::UseManualClock(static_cast<int>(now + 0x8000'0000u));
    mojo::NoteFullscreenSwitch();
    if (manual) {
        core::UseManualClock(0);
        core::AdvanceManualClockSeconds(seconds);
    } else {
        core::UseSteadyClock();
    }
}
