#pragma once

#include <iterator>
#include <string_view>

#include "assets/table_key.h"

// The game's sounds: the one list the sound registry loads, and that the asset checks and the
// tests follow. A name that code uses elsewhere is a constant here, looked up in the table when
// the program is built.

// One row: the name the game asks for and the "asset::" file.
struct SoundRow {
    const char* name;
    const char* path;
};

// In id order: the row at index i has id i + 1.
inline constexpr SoundRow SoundTable[] = {
    {"ship3", "asset::sounds/beep5.wav"},
    {"ship3shoot", "asset::sounds/zap.wav"},
    {"playerExplode", "asset::sounds/playerExplode.wav"},
    {"menuClick", "asset::sounds/beep2.wav"},
    {"ship3Exp", "asset::sounds/teleport.wav"},
    {"asteroidExp", "asset::sounds/boink1.wav"},
    {"windowsExp", "asset::sounds/boink4.wav"},
};

inline constexpr int NumSounds = static_cast<int>(std::size(SoundTable));

// Whether a row has exactly this name.
constexpr bool IsSoundName(std::string_view name) {
    return FindRowByKey(SoundTable, &SoundRow::name, name) < std::size(SoundTable);
}

// The name of the row that has exactly this name; a name no row has does not build.
consteval const char* SoundName(std::string_view name) {
    return CheckedTableKey(SoundTable, &SoundRow::name, name);
}

// The enemy fighter's engine, looped while a fighter crosses the field; its shot; its end.
inline constexpr const char* FighterEngineSound = SoundName("ship3");
inline constexpr const char* FighterShotSound = SoundName("ship3shoot");
inline constexpr const char* FighterExplodeSound = SoundName("ship3Exp");

// The player's ship going up, and a click on the title menu.
inline constexpr const char* PlayerExplodeSound = SoundName("playerExplode");
inline constexpr const char* MenuClickSound = SoundName("menuClick");

// Any other object shot down: a windows circle has its own sound, all the rest the asteroid's.
inline constexpr const char* WindowsExplodeSound = SoundName("windowsExp");
inline constexpr const char* AsteroidExplodeSound = SoundName("asteroidExp");
