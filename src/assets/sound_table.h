#pragma once

#include <iterator>

// The game's sounds: the one list the sound registry loads, and that the asset checks and the
// tests follow. A name that several files use is a constant here.

// One row: the name the game asks for and the "asset::" file.
struct SoundRow {
    const char* name;
    const char* path;
};

// The enemy fighter's engine, looped while a fighter crosses the field.
inline constexpr char FighterEngineSound[] = "ship3";

// In id order: the row at index i has id i + 1.
inline constexpr SoundRow SoundTable[] = {
    {FighterEngineSound, "asset::sounds/beep5.wav"},
    {"ship3shoot", "asset::sounds/zap.wav"},
    {"playerExplode", "asset::sounds/playerExplode.wav"},
    {"menuClick", "asset::sounds/beep2.wav"},
    {"ship3Exp", "asset::sounds/teleport.wav"},
    {"asteroidExp", "asset::sounds/boink1.wav"},
    {"windowsExp", "asset::sounds/boink4.wav"},
};

inline constexpr int NumSounds = static_cast<int>(std::size(SoundTable));
