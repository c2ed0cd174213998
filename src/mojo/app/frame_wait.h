#pragma once

namespace mojo {

// Seconds of SDL's high-resolution counter.
double SteadySeconds();

// Sleeps most of the way to the deadline, then spins the last part, which sleeping cannot hit
// precisely.
void WaitUntil(double deadline);

}  // namespace mojo
