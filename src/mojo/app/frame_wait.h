#pragma once

namespace mojo {

// Seconds of the core clock, finely grained: steady, or manual under tests.
double SteadySeconds();

// Sleeps most of the way to the deadline, then spins the last part, which sleeping cannot hit
// precisely. On the manual clock it moves manual time to the deadline instead.
void WaitUntil(double deadline);

}  // namespace mojo
