#pragma once

#include <string>
#include <vector>

namespace mojo {
class Canvas;
class Font;
}  // namespace mojo

// One text of the heads-up display, drawn with Canvas::DrawText's handle convention.
struct HudText {
    std::string text;
    float x;
    float y;
    float handleX;
    float handleY;
};

// The texts over the finished frame for the game state, laid out for a field of the given size
// with the font's measures: score, level and lives along the bottom edge while a game runs, the
// game-over texts in the middle once it has ended, nothing otherwise. Reads the level and the
// local player's score and lives afresh.
std::vector<HudText> HudLayout(int gameState, int fieldWidth, int fieldHeight,
                               const mojo::Font& font);

// Draws the layout in the canvas's current colour and font, measured with the application's
// default font; without that font there is no text.
void DrawHud(mojo::Canvas& canvas, int gameState);
