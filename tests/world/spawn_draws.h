#pragma once

// The spawner's draws written out on their own, for the tests to predict a spawn and to find a
// seed for the sort of spawn they want.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/random.h"
#include "world/spawn_kinds.h"

// The draws one spawn makes, taken from the generator the way the spawner takes them: x0,
// kind, speed, then spin and rotation for a falling object or the height for the fighter.
struct SpawnDraws {
    double x0 = 0.0;
    int kind = 0;
    double speed = 0.0;
    double spin = 0.0;
    double rotation = 0.0;
    double height = 0.0;
    double after = 0.0;  // the draw that follows the spawn's own
};

// The kind that spawns the fighter: its place in the spawner's list, from 1 on.
inline constexpr int FighterKind = [] {
    int kind = 1;
    while (std::string_view(SpawnKindKeys[kind - 1]) != FighterImageKey) ++kind;
    return kind;
}();

inline SpawnDraws ReferenceDraws(std::uint64_t seed, int level) {
    core::SeedRandom(seed);
    SpawnDraws draws;
    draws.x0 = core::RandomBelow(800.0);
    draws.kind = static_cast<int>(std::fabs(core::RandomRange(1.0, NumSpawnKinds + 1.0)));
    draws.speed = core::RandomRange(0.5, level * 0.75 + 4.0);
    if (draws.kind == FighterKind) {
        // Half the fighter's unscaled 128-pixel height, plus up to 10 per level.
        draws.height = core::RandomRange(64.0, 64.0 + 10.0 * level);
    } else {
        draws.spin = core::RandomRange(-0.25, 0.25);
        draws.rotation = core::RandomRange(0.0, 360.0);
    }
    draws.after = core::Rnd();
    return draws;
}

// A seed whose spawn at that level is of the wanted sort.
inline std::uint64_t SeedFor(bool fighter, int level) {
    for (std::uint64_t seed = 1;; ++seed) {
        if ((ReferenceDraws(seed, level).kind == FighterKind) == fighter) {
            return seed;
        }
    }
}
