#include "mojo/app/fullscreen_key_guard.h"

#include "core/clock.h"

namespace mojo {
namespace {

bool switched = false;
int switchMilliseconds = 0;

}  // namespace

void NoteFullscreenSwitch() {
    switched = true;
    switchMilliseconds = core::ElapsedMilliseconds();
}

void ForgetFullscreenSwitches() {
    switched = false;
}

bool IsFullscreenEcho() {
    // Unsigned, so that the difference survives the clock's wrap and a clock set back in time
    // reads as long ago.
    const unsigned since = static_cast<unsigned>(core::ElapsedMilliseconds()) -
                           static_cast<unsigned>(switchMilliseconds);
    return switched && since < FullscreenEchoMilliseconds;
}

}  // namespace mojo
