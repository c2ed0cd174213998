#pragma once

#include "assets/asset_globals.h"
#include "effects/effect_globals.h"
#include "world/world_globals.h"

// The game module's shared state as the game window sees it: each layer's globals (one per
// manager, the current level, the local player's id), the window's states and size, and the
// creation and teardown of the managers, which only this layer knows all of.

// Game states held by the game window. 3, 5 and 9 belong to no state.
constexpr int StateInit = 0;
constexpr int StatePlaying = 1;
constexpr int StateGameOver = 2;
constexpr int StateExit = 4;
constexpr int StateLoadLevel = 6;
constexpr int StateStartGame = 7;
constexpr int StateMenu = 8;
constexpr int StatePlayerDying = 10;

// Only the window's creation uses these; the playing field is always the window's current size.
constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;

// Puts the module's state where it stands before the game window exists. Start-up calls it once.
void InitGameGlobals();

// Destroys every manager (entities before the images they hold) and sets the level and the
// local player back to 0. Tests call it to begin from a clean slate, and to tear down while the
// GL context still exists.
void ResetGameGlobals();

// Creates every manager into its global, in the order the game window needs (the image
// registry first: every later manager may use its images), and registers the local player.
// Needs a window with its GL context.
void CreateGameManagers();
