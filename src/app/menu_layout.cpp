/*
 * Centres each menu image across the window at a fixed height; any other key, the logo included,
 * sits its centre half the logo's height above the bottom edge.
 */
#include "app/menu_layout.h"

core::Vec2 MenuPosition(std::string_view key, int windowWidth, int windowHeight, float logoHeight) {
    const auto centreX = static_cast<float>(windowWidth / 2);
    if (key == TitleImageKey) {
        return {centreX, 75.0f};
    }
    if (key == StartGameImageKey) {
        return {centreX, 200.0f};
    }
    if (key == ExitImageKey) {
        return {centreX, 286.0f};
    }
    return {centreX, static_cast<float>(windowHeight) - logoHeight * 0.5f};
}
