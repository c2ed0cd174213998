// The game's image and sound tables as the asset checks see them: each file's asset path, and the
// rules its contents must keep.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace art_tables {

// What a kind of image must satisfy, in unscaled pixels, and for objects drawn scaled, the range
// of their drawn size on screen (0 where the image is drawn unscaled).
struct SizeRule {
    int minW, maxW, minH, maxH;
    float minDrawn = 0.0f, maxDrawn = 0.0f;
};

inline constexpr SizeRule kMenuTitle{64, 800, 32,
                                     140};  // centred at y 75, clear of the start button
inline constexpr SizeRule kMenuButton{96, 360, 24, 76};  // 86 apart, so two never overlap
inline constexpr SizeRule kMenuLogo{64, 800, 24, 90};    // stands on the bottom edge
inline constexpr SizeRule kPlayerShip{48, 80, 48, 80};   // about 64 by 64
inline constexpr SizeRule kBullet{6, 16, 6, 16};
inline constexpr SizeRule kParticle{8, 24, 8, 24};
inline constexpr SizeRule kBackground{192, 320, 192, 320};  // a tile of about 256 by 256
// Objects start 50 pixels outside the field; anything under 50 minus its speed would be removed
// on its first frame, so every falling object and the fighter is at least 56 each way. At their
// scales they show 28 to 100 pixels across.
inline constexpr SizeRule kObject{56, 256, 56, 256, 28.0f, 100.0f};

struct ImageRow {
    std::string_view key;
    std::string_view path;
    float scale;
    SizeRule rule;
};

// Failures name the row by its key.
inline void PrintTo(const ImageRow& row, std::ostream* os) {
    *os << row.key;
}

inline constexpr ImageRow kImages[] = {
    {"gameTitle", "asset::grafx/gui/Tavrin_Nebrix50.png", 1.0f, kMenuTitle},
    {"startGame", "asset::grafx/gui/startGame.png", 1.0f, kMenuButton},
    {"gameOptions", "asset::grafx/gui/options30.png", 1.0f, kMenuButton},
    {"exit", "asset::grafx/gui/exitGame.png", 1.0f, kMenuButton},
    {"keltLogo", "asset::grafx/gui/Quillmark30p44bx.png", 1.0f, kMenuLogo},
    {"spaceship2", "asset::grafx/spacecraft/Ship2Grey.png", 1.0f, kPlayerShip},
    {"bullet4", "asset::grafx/bullets/bullet4.png", 1.0f, kBullet},
    {"asteroid1", "asset::grafx/asteroids/asteroid001.png", 0.7f, kObject},
    {"meteoroid1", "asset::grafx/asteroids/meteoroid1.png", 0.6f, kObject},
    {"vesta", "asset::grafx/asteroids/vesta.png", 0.5f, kObject},
    {"hVirus", "asset::grafx/asteroids/asteroid.png", 0.5f, kObject},
    {"opensuseLg", "asset::grafx/asteroids/asteroid000.png", 0.5f, kObject},
    {"redHat", "asset::grafx/asteroids/asteroid006.png", 0.5f, kObject},
    {"sccm", "asset::grafx/asteroids/asteroid014.png", 0.5f, kObject},
    {"windowsCircle", "asset::grafx/asteroids/asteroid018.png", 1.0f, kObject},
    {"missle1", "asset::grafx/asteroids/asteroid020.png", 0.5f, kObject},
    {"Ship3GreyFighter1", "asset::grafx/spacecraft/Ship3GreyFighter1.png", 0.5f, kObject},
    {"Bullet5", "asset::grafx/bullets/Bullet5.png", 1.0f, kBullet},
    {"particle1", "asset::grafx/particles/particle1.png", 1.0f, kParticle},
    {"particle2", "asset::grafx/particles/particle2.png", 1.0f, kParticle},
    {"bactVirusGrn", "asset::grafx/asteroids/asteroida004.png", 0.5f, kObject},
    {"bkgrndL1", "asset::grafx/backgrounds/bkgrnd1.jpg", 1.0f, kBackground},
};

enum class Shape { OneShot, Loop };

struct SoundRow {
    std::string_view name;
    std::string_view path;
    Shape shape;
    double minSeconds, maxSeconds;
};

// Failures name the row by its name.
inline void PrintTo(const SoundRow& row, std::ostream* os) {
    *os << row.name;
}

inline constexpr SoundRow kSounds[] = {
    {"ship3", "asset::sounds/beep5.wav", Shape::Loop, 0.8, 1.2},
    {"ship3shoot", "asset::sounds/zap.wav", Shape::OneShot, 0.05, 0.5},
    {"playerExplode", "asset::sounds/playerExplode.wav", Shape::OneShot, 0.7, 1.5},
    {"menuClick", "asset::sounds/beep2.wav", Shape::OneShot, 0.03, 0.3},
    {"ship3Exp", "asset::sounds/teleport.wav", Shape::OneShot, 0.2, 1.2},
    {"asteroidExp", "asset::sounds/boink1.wav", Shape::OneShot, 0.05, 0.6},
    {"windowsExp", "asset::sounds/boink4.wav", Shape::OneShot, 0.05, 0.6},
};

// The file below the source tree's assets/ that an "asset::" path names.
inline std::string SourceFileOf(std::string_view assetPath) {
    constexpr std::string_view kPrefix = "asset::";
    return std::string(NEBRIX_SOURCE_DIR) + "/assets/" +
           std::string(assetPath.substr(kPrefix.size()));
}

}  // namespace art_tables
