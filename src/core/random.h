#pragma once

#include <cstdint>

namespace core {

// The program's one random generator. Every draw of the game comes from here, so a run is
// reproducible from its seed: the same seed gives the same sequence of draws.

void SeedRandom(std::uint64_t seed);

// A uniform double in [0, 1).
double Rnd();

// A uniform double in [min, max). Each call is exactly one draw, whatever the bounds.
double RandomRange(double min, double max);

// A uniform double in [0, max). One draw.
double RandomBelow(double max);

}  // namespace core
