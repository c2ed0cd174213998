#pragma once

namespace mojo {

// After a switch to or from fullscreen SDL may deliver the switching key's down once more; a
// fresh F11 down that arrives this soon after a switch, by the core clock, is that echo, not a
// new press.
constexpr unsigned FullscreenEchoMilliseconds = 300;

void NoteFullscreenSwitch();
bool IsFullscreenEcho();

// A new application has made no switch yet: no F11 of its own is an echo of an earlier one.
void ForgetFullscreenSwitches();

}  // namespace mojo
