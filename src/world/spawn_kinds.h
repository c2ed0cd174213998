#pragma once

#include <iterator>

#include "assets/image_table.h"

// What the spawner draws from: the image key of each kind, from kind 1 on; the key also names
// the spawned entity. A draw picks each kind alike, so the order decides what a seed spawns.
// Keys that other code names too are the image table's constants; the rest are looked up here.
inline constexpr const char* SpawnKindKeys[] = {
    MeteoroidImageKey,      AsteroidImageKey,   ImageKey("vesta"),        ImageKey("hVirus"),
    ImageKey("opensuseLg"), ImageKey("redHat"), ImageKey("sccm"),         WindowsCircleImageKey,
    ImageKey("missle1"),    FighterImageKey,    ImageKey("bactVirusGrn"),
};

inline constexpr int NumSpawnKinds = static_cast<int>(std::size(SpawnKindKeys));
