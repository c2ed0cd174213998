#pragma once

#include "mojo/app/window.h"

namespace mojo {
class Canvas;
}

// The game window: creates every manager, and on every frame runs one logic step of the game
// state machine and draws bullets, ships, particle bursts and the heads-up display.
class Nebrix : public mojo::Window {
public:
    Nebrix();

    void OnRender(mojo::Canvas& canvas) override;

    // One logic step: the prologue every state shares (mouse, F11), then the current state.
    void Process();

    // Back to the title menu: level 1, no grid, empty pools, players reset, engine loop off.
    void ResetToTitle();
    // Places the player's ship and sets up the background grid; only level 1 exists.
    void LoadLevel(int level);
    // A new ship centred on the bottom edge, made the ship pool's player.
    void CreatePlayerEntity();
    // score / 1000 + 1.
    static int GetLevelFromScore(int score);

    int GetGameState() const { return gameState; }

    float mouseX = 0.0f;
    float mouseY = 0.0f;
    int gameState = 0;

private:
    void ToggleFullscreen();
    void BuildMenu();
    void ProcessMenu();
    void ProcessLoadLevel();
    void ProcessPlaying();
    void ProcessPlayerDying();
    void ProcessGameOver();
    void ProcessExit();
};
