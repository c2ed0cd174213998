#pragma once

namespace mojo {

// One-time start-up of the platform layer (initialises the standard module too). Does its work
// once, however often it is called.
void InitMojoModule();

}  // namespace mojo
