#pragma once

#include <memory>

// The world layer's share of the game module's globals: the entity pools, the spawner, the
// players, the weapon table, the current level and the local player's id. The game's start-up
// (app) creates the managers.

class CEntityMgr;
class CBotMgr;
class CPlayerMgr;
class CWeaponTypeMgr;

constexpr int FirstExtraLifePoints = 1000;  // a new player's first extra-life countdown
constexpr int PointsPerExtraLife = 1000;    // the countdown after each extra life

// They live until the process ends; tests may replace them.
extern std::unique_ptr<CEntityMgr> ShipMgr;
extern std::unique_ptr<CEntityMgr> BulletMgr;
extern std::unique_ptr<CBotMgr> BotMgr;
extern std::unique_ptr<CPlayerMgr> PlayerMgr;
extern std::unique_ptr<CWeaponTypeMgr> WeaponTypeMgr;

extern int CurrentLevel;   // 1 to 10 once the window exists; 0 before
extern int LocalPlayerId;  // the one local player's id, 1 once registered; 0 before
