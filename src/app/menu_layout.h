#pragma once

#include <array>
#include <string_view>

#include "assets/image_table.h"
#include "core/vec2.h"

// The title menu: four images in the ship pool, each named by its image key, centred across
// the window at fixed heights, the logo sitting on the bottom edge.
inline constexpr std::array<std::string_view, 4> MenuKeys = {TitleImageKey, StartGameImageKey,
                                                             ExitImageKey, LogoImageKey};

// Where a menu image stands in a window of the given size; the logo's place depends on its
// image's height.
core::Vec2 MenuPosition(std::string_view key, int windowWidth, int windowHeight, float logoHeight);
