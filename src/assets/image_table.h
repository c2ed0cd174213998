#pragma once

#include <iterator>
#include <string_view>

#include "assets/table_key.h"

// The game's images: the one list the image registry loads, and that the asset tools and the
// tests follow. A key that code names elsewhere is a constant here, looked up in the table when
// the program is built.

// One row: the key the game asks for, the "asset::" file, the scale it is drawn at, and the
// points for shooting it down.
struct ImageRow {
    const char* key;
    const char* path;
    float scale;
    int points;
};

// In id order: the row at index i has id i + 1.
inline constexpr ImageRow ImageTable[] = {
    {"gameTitle", "asset::grafx/gui/Tavrin_Nebrix50.png", 1.0f, 0},
    {"startGame", "asset::grafx/gui/startGame.png", 1.0f, 0},
    {"gameOptions", "asset::grafx/gui/options30.png", 1.0f, 0},
    {"exit", "asset::grafx/gui/exitGame.png", 1.0f, 0},
    {"keltLogo", "asset::grafx/gui/Quillmark30p44bx.png", 1.0f, 0},
    {"spaceship2", "asset::grafx/spacecraft/Ship2Grey.png", 1.0f, 30},
    {"bullet4", "asset::grafx/bullets/bullet4.png", 1.0f, 0},
    {"asteroid1", "asset::grafx/asteroids/asteroid001.png", 0.7f, 10},
    {"meteoroid1", "asset::grafx/asteroids/meteoroid1.png", 0.6f, 10},
    {"vesta", "asset::grafx/asteroids/vesta.png", 0.5f, 5},
    {"hVirus", "asset::grafx/asteroids/asteroid.png", 0.5f, 15},
    {"opensuseLg", "asset::grafx/asteroids/asteroid000.png", 0.5f, 5},
    {"redHat", "asset::grafx/asteroids/asteroid006.png", 0.5f, 15},
    {"sccm", "asset::grafx/asteroids/asteroid014.png", 0.5f, 15},
    {"windowsCircle", "asset::grafx/asteroids/asteroid018.png", 1.0f, 5},
    {"missle1", "asset::grafx/asteroids/asteroid020.png", 0.5f, 20},
    {"Ship3GreyFighter1", "asset::grafx/spacecraft/Ship3GreyFighter1.png", 0.5f, 50},
    {"Bullet5", "asset::grafx/bullets/Bullet5.png", 1.0f, 0},
    {"particle1", "asset::grafx/particles/particle1.png", 1.0f, 0},
    {"particle2", "asset::grafx/particles/particle2.png", 1.0f, 0},
    {"bactVirusGrn", "asset::grafx/asteroids/asteroida004.png", 0.5f, 15},
    {"bkgrndL1", "asset::grafx/backgrounds/bkgrnd1.jpg", 1.0f, 0},
};

inline constexpr int NumImages = static_cast<int>(std::size(ImageTable));

// Whether a row has exactly this key.
constexpr bool IsImageKey(std::string_view key) {
    return FindRowByKey(ImageTable, &ImageRow::key, key) < std::size(ImageTable);
}

// The key of the row that has exactly this key; a key no row has does not build.
consteval const char* ImageKey(std::string_view key) {
    return CheckedTableKey(ImageTable, &ImageRow::key, key);
}

// The title menu's images; each also names its entity.
inline constexpr const char* TitleImageKey = ImageKey("gameTitle");
inline constexpr const char* StartGameImageKey = ImageKey("startGame");
inline constexpr const char* ExitImageKey = ImageKey("exit");
inline constexpr const char* LogoImageKey = ImageKey("keltLogo");

// The player's ship, which its image key also names, and the background tile.
inline constexpr const char* PlayerShipImageKey = ImageKey("spaceship2");
inline constexpr const char* BackgroundImageKey = ImageKey("bkgrndL1");

// The bullets of the player and of the enemy fighter.
inline constexpr const char* PlayerBulletImageKey = ImageKey("bullet4");
inline constexpr const char* FighterBulletImageKey = ImageKey("Bullet5");

// The two particles an asteroid or a meteoroid bursts into, one or the other.
inline constexpr const char* FirstParticleImageKey = ImageKey("particle1");
inline constexpr const char* SecondParticleImageKey = ImageKey("particle2");

// The kinds of spawn that explode their own way; each key also names its entities.
inline constexpr const char* AsteroidImageKey = ImageKey("asteroid1");
inline constexpr const char* MeteoroidImageKey = ImageKey("meteoroid1");
inline constexpr const char* WindowsCircleImageKey = ImageKey("windowsCircle");
inline constexpr const char* FighterImageKey = ImageKey("Ship3GreyFighter1");
