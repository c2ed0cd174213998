#pragma once

namespace core {

// Milliseconds of a steady clock that reads 0 when the program starts. Tests may switch to a
// manual clock that only moves when they set it.
int ElapsedMilliseconds();

// The same clock in seconds, finely grained, for frame pacing.
double ElapsedSeconds();

void UseManualClock(int startMilliseconds = 0);
void SetManualClock(int milliseconds);
void AdvanceManualClock(int milliseconds);
// Also by less than a millisecond: waits for a frame's deadline move manual time instead of
// sleeping.
void AdvanceManualClockSeconds(double seconds);
bool IsManualClock();
void UseSteadyClock();

}  // namespace core
