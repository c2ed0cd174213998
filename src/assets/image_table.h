#pragma once

#include <iterator>
#include <string_view>

// The game's images: the one list the image registry loads, and that the asset tools and the
// tests follow. A key that code names elsewhere is a constant here, checked against the table
// when the program is built.

// One row: the key the game asks for, the "asset::" file, the scale it is drawn at, and the
// points for shooting it down.
struct ImageRow {
    const char* key;
    const char* path;
    float scale;
    int points;
};

// The enemy fighter: its image key also names its entities.
inline constexpr char FighterImageKey[] = "Ship3GreyFighter1";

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
    {FighterImageKey, "asset::grafx/spacecraft/Ship3GreyFighter1.png", 0.5f, 50},
    {"Bullet5", "asset::grafx/bullets/Bullet5.png", 1.0f, 0},
    {"particle1", "asset::grafx/particles/particle1.png", 1.0f, 0},
    {"particle2", "asset::grafx/particles/particle2.png", 1.0f, 0},
    {"bactVirusGrn", "asset::grafx/asteroids/asteroida004.png", 0.5f, 15},
    {"bkgrndL1", "asset::grafx/backgrounds/bkgrnd1.jpg", 1.0f, 0},
};

inline constexpr int NumImages = static_cast<int>(std::size(ImageTable));

// Whether a row has exactly this key; for compile-time checks of keys named elsewhere.
constexpr bool IsImageKey(std::string_view key) {
    for (const ImageRow& row : ImageTable) {
        if (row.key == key) return true;
    }
    return false;
}
