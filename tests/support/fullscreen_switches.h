#pragma once

// The platform layer remembers the last switch to or from fullscreen for the whole process, so
// that the switching key's echo is not taken for a new press. A test that makes a window calls
// this first: its own F11 must not be taken for the echo of an earlier test's switch.
void ForgetEarlierFullscreenSwitches();
