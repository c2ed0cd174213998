#pragma once

namespace core {

// The name a user knows the program by. Every message the platform layer prints on its own
// account begins with it, not with the name of an inner layer.
inline constexpr const char* ProgramName = "nebrix";

}  // namespace core
