// What the asset checks hold the files of the game's image and sound tables to: for each image
// the size its part in the game allows, for each sound its length and whether it loops.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "assets/image_table.h"
#include "assets/sound_table.h"

// Failures name an image by its key and a sound by its name.
inline void PrintTo(const ImageRow& row, std::ostream* os) {
    *os << row.key;
}
inline void PrintTo(const SoundRow& row, std::ostream* os) {
    *os << row.name;
}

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

struct ImageRule {
    std::string_view key;
    SizeRule rule;
};

// Every image not named here is a falling object or the fighter.
inline constexpr ImageRule kImageRules[] = {
    {"gameTitle", kMenuTitle}, {"startGame", kMenuButton}, {"gameOptions", kMenuButton},
    {"exit", kMenuButton},     {"keltLogo", kMenuLogo},    {"spaceship2", kPlayerShip},
    {"bullet4", kBullet},      {"Bullet5", kBullet},       {"particle1", kParticle},
    {"particle2", kParticle},  {"bkgrndL1", kBackground},
};

constexpr SizeRule SizeRuleOf(std::string_view key) {
    for (const ImageRule& named : kImageRules) {
        if (named.key == key) return named.rule;
    }
    return kObject;
}

enum class Shape { OneShot, Loop };

struct SoundRule {
    std::string_view name;
    Shape shape;
    double minSeconds, maxSeconds;
};

inline constexpr SoundRule kSoundRules[] = {
    {FighterEngineSound, Shape::Loop, 0.8, 1.2}, {"ship3shoot", Shape::OneShot, 0.05, 0.5},
    {"playerExplode", Shape::OneShot, 0.7, 1.5}, {"menuClick", Shape::OneShot, 0.03, 0.3},
    {"ship3Exp", Shape::OneShot, 0.2, 1.2},      {"asteroidExp", Shape::OneShot, 0.05, 0.6},
    {"windowsExp", Shape::OneShot, 0.05, 0.6},
};

// A sound not named above is a one-shot no longer than the longest of them.
constexpr SoundRule SoundRuleOf(std::string_view name) {
    for (const SoundRule& named : kSoundRules) {
        if (named.name == name) return named;
    }
    return {name, Shape::OneShot, 0.03, 1.5};
}

// A rule for a key or name the tables lack would hold nothing to it.
constexpr bool EveryRuleHasItsRow() {
    for (const ImageRule& named : kImageRules) {
        if (!IsImageKey(named.key)) return false;
    }
    for (const SoundRule& named : kSoundRules) {
        if (!IsSoundName(named.name)) return false;
    }
    return true;
}
static_assert(EveryRuleHasItsRow());

// The file below the source tree's assets/ that an "asset::" path names.
inline std::string SourceFileOf(std::string_view assetPath) {
    constexpr std::string_view kPrefix = "asset::";
    return std::string(NEBRIX_SOURCE_DIR) + "/assets/" +
           std::string(assetPath.substr(kPrefix.size()));
}

}  // namespace art_tables
