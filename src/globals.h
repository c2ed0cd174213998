#pragma once

#include <memory>

// The game module's shared state: one global per manager, the current level, the local
// player's id, and the game's constants. Every layer of the game reaches the managers through
// these globals; the game window's constructor fills them.

class CImageMgr;
class CBackGroundMgr;
class CSoundMgr;
class CEntityMgr;
class CBotMgr;
class CParticleSysMgr;
class CPlayerMgr;
class CWeaponTypeMgr;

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

constexpr int FirstExtraLifePoints = 1000;  // a new player's first extra-life countdown
constexpr int PointsPerExtraLife = 1000;    // the countdown after each extra life

// The managers live until the process ends; tests may replace them.
extern std::unique_ptr<CImageMgr> ImageMgr;
extern std::unique_ptr<CBackGroundMgr> BackGroundMgr;
extern std::unique_ptr<CSoundMgr> SoundMgr;
extern std::unique_ptr<CEntityMgr> ShipMgr;
extern std::unique_ptr<CEntityMgr> BulletMgr;
extern std::unique_ptr<CBotMgr> BotMgr;
extern std::unique_ptr<CParticleSysMgr> ParticleSysMgr;
extern std::unique_ptr<CPlayerMgr> PlayerMgr;
extern std::unique_ptr<CWeaponTypeMgr> WeaponTypeMgr;

extern int CurrentLevel;   // 1 to 10 once the window exists; 0 before
extern int LocalPlayerId;  // the one local player's id, 1 once registered; 0 before

// Puts the module's state where it stands before the game window exists: no managers, level 0,
// no local player. Start-up calls it once; tests call it to begin from a clean slate.
void InitGameGlobals();

// Creates every manager into its global, in the order the game window needs (the image
// registry first: every later manager may use its images), and registers the local player.
// Needs a window with its GL context.
void CreateGameManagers();
