#pragma once

namespace core {

// Milliseconds of a steady clock that reads 0 when the program starts. Tests may switch to a
// manual clock that only moves when they set it.
int ElapsedMilliseconds();

void UseManualClock(int startMilliseconds = 0);
void SetManualClock(int milliseconds);
void AdvanceManualClock(int milliseconds);
void UseSteadyClock();

}  // namespace core
