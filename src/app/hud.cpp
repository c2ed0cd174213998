/*
 * Lays out the heads-up texts for the current game state and draws them. HudLayout picks the play
 * layout while a game runs or the player dies, and the game-over layout once it has ended. Each
 * layout reads the level, score and lives from the globals at the moment it is called. DrawHud
 * takes the application's default font, lays out for the field's current size and draws each text
 * with its own handle.
 */
#include "app/hud.h"

#include "app/game_globals.h"
#include "effects/field.h"
#include "mojo/app/app_instance.h"
#include "mojo/graphics/canvas.h"
#include "mojo/graphics/font.h"
#include "world/player_mgr.h"

namespace {

std::vector<HudText> PlayLayout(int width, int height, const mojo::Font& font) {
    const float y = static_cast<float>(height) - font.GetHeight();
    const std::string scoreLabel = "Score: ";
    const std::string livesLabel = "Lives: ";
    // The lives are read once: the same number is measured and drawn. Its text ends at the
    // right edge, its left edge on a whole pixel.
    const std::string lives = std::to_string(PlayerMgr->GetNumLives(LocalPlayerId));
    // With width 800, a 50-pixel label and a 10-pixel number, livesX is 800 - 50 - 10 = 740; the
    // cast truncates toward zero.
    const auto livesX =
        static_cast<int>((static_cast<float>(width) - font.MeasureTextWidth(livesLabel)) -
                         font.MeasureTextWidth(lives));
    return {
        {scoreLabel, 0.0f, y, 0.0f, 0.0f},
        {std::to_string(PlayerMgr->GetScore(LocalPlayerId)), font.MeasureTextWidth(scoreLabel), y,
         0.0f, 0.0f},
        // Centred on y, so it stands half a line higher than its neighbours.
        {"Level: " + std::to_string(CurrentLevel), static_cast<float>(width / 2), y, 0.5f, 0.5f},
        {livesLabel + lives, static_cast<float>(livesX), y, 0.0f, 0.0f},
    };
}

std::vector<HudText> GameOverLayout(int width, int height, const mojo::Font& font) {
    // Integer division happens before the cast, so a 801-wide field centres at 400.
    const auto centreX = static_cast<float>(width / 2);
    const auto centreY = static_cast<float>(height / 2);
    const float lineHeight = font.GetHeight();
    return {
        {"Game Over", centreX, centreY, 0.5f, 0.5f},
        {"Score: " + std::to_string(PlayerMgr->GetScore(LocalPlayerId)), centreX,
         centreY + lineHeight, 0.5f, 0.5f},
        {"Click to Restart", centreX, static_cast<float>(height) - lineHeight, 0.5f, 0.5f},
    };
}

}  // namespace

std::vector<HudText> HudLayout(int gameState, int fieldWidth, int fieldHeight,
                               const mojo::Font& font) {
    if (gameState == StatePlaying || gameState == StatePlayerDying) {
        return PlayLayout(fieldWidth, fieldHeight, font);
    }
    if (gameState == StateGameOver) {
        return GameOverLayout(fieldWidth, fieldHeight, font);
    }
    // Every other state, the menu included, gets an empty list, and DrawHud then draws nothing.
    return {};
}

void DrawHud(mojo::Canvas& canvas, int gameState) {
    const mojo::Font* font = mojo::CurrentApp ? mojo::CurrentApp->GetDefaultFont() : nullptr;
    if (!font) {
        return;
    }
    for (const HudText& text : HudLayout(gameState, FieldWidth(), FieldHeight(), *font)) {
        canvas.DrawText(text.text, text.x, text.y, text.handleX, text.handleY);
    }
}
