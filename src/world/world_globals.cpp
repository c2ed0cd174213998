/*
 * Defines the game's shared managers, which stay empty until set, plus the current level and local
 * player id, both starting at 0.
 */
#include "world/world_globals.h"

#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"
#include "world/weapon_type_mgr.h"

std::unique_ptr<CEntityMgr> ShipMgr;
std::unique_ptr<CEntityMgr> BulletMgr;
std::unique_ptr<CBotMgr> BotMgr;
std::unique_ptr<CPlayerMgr> PlayerMgr;
std::unique_ptr<CWeaponTypeMgr> WeaponTypeMgr;

int CurrentLevel = 0;
int LocalPlayerId = 0;
